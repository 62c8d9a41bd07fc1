#pragma once

#include <functional>
#include <string>
#include <vector>

// One process service in the start-up and release sequences: its name, the place and call
// that bring it up (0 and null: nothing at start-up), and the place and call that take it
// down (0 and null: nothing at release). Places count from 1 in each sequence.
struct AppStep {
    const char* name;
    int initAt;
    void (*init)();
    int releaseAt;
    void (*release)();
};

// The bridge helper: the start-up and shutdown sequences of every process service, the
// quit sequence, and the Java-side calls the screens make.
class VexoUtils {
public:
    // Every service, with both of its calls; the sequences run it in the order of its places.
    static const std::vector<AppStep>& appSteps();

    static VexoUtils* getInstance();
    static void desInstance();

    // Brings every process service up, in its fixed order.
    void dravoAppInit();
    // Takes every process service down, in its fixed order. Safe to repeat.
    void dravoAppRelease();
    // Asks the Java side to close the activity and stops the engine; only the first
    // call after a start does anything.
    static void exitGame();
    // The whole quit path: release, delete this helper, exit. Safe to repeat.
    static void quitGame();

    // Called with the name of each start-up or release step just before it runs.
    static void setStepObserver(std::function<void(const std::string&)> fn);

    std::string getVersionName();
    int getReleaseMode();
    int getPlatformId();
    int getProjectId();
    std::string getDeviceId();
    std::string getDeviceName();

    void loginSdkView();
    // A store purchase for the signed-in user; the result arrives as the server's fee push.
    void fastCharge(const std::string& product, int amount);
    void openNativeCamera();
    void sendShareSms(const std::string& phone, const std::string& text);
    std::string filterWord(const std::string& text);
    void registerLocalNotify(int userId);

    bool startRecoder();
    bool stopRecoder();
    // The recorder names its file after the clip's stamp: a clip whose stamp is not digits
    // only is neither saved nor played (false).
    bool saveAudioData(const std::string& clip);
    // Plays a clip by its stamp; the clip text or the stamp itself may be given.
    bool playRecoderData(const std::string& clip);
    // The part of a clip text between "timestamp:" and ",base64"; "" when not there.
    static std::string getAudioTimeStamp(const std::string& clip);
    // What a stored voice message keeps of its clip: the text up to ",base64" (the voice
    // data itself went to the recorder); the clip as it is when there is no data part.
    static std::string getAudioInfo(const std::string& clip);

private:
    VexoUtils();
    ~VexoUtils();
    static void runSteps(bool init);
};
