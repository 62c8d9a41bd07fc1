#pragma once

// The app's activity on the Java side: device data, build identifiers, camera, SMS, web view,
// file times, local notifications, the word filter and the exit. Main thread.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/CallLog.h"
#include "platform/Courier.h"
#include "platform/NativeEntry.h"

namespace platform {

class Activity {
public:
    // The answers it gives. The defaults make a normal session work.
    struct Script {
        std::string deviceId = "dravo-device-0001";
        std::string deviceName = "dravo-host";
        int releaseMode = 0;  // 1 production, anything else the test setting
        int platformId = 1;
        int projectId = 1;
        std::string versionName = "1.0.0";
        int versionCode = 1;
        bool pictureUploadOk = true;             // what the camera's upload reports
        bool cameraAnswers = true;               // false: the user leaves the chooser, nothing comes back
        float answerDelay = 0.2f;                // clock seconds before an answer arrives
        std::vector<std::string> filteredWords;  // each occurrence becomes one '*' per character
    };

    Activity(CallLog& log, Courier& courier, NativeEntry& entry) : m_log(log), m_courier(courier), m_entry(entry) {}

    Script& script() { return m_script; }
    void reset();

    std::string getDeviceId();
    std::string getDeviceName();
    int getReleaseMode();
    int getPlatformId();
    int getProjectId();
    std::string getVersionName();
    int getVersionCode();

    // Opens the camera or picture chooser; the upload's end comes back as native.pictureUploaded.
    void openCamera();
    void sendSms(const std::string& phone, const std::string& text);
    void openWebView(const std::string& url);
    // Seconds since the epoch of the file's last change; 0 when it does not exist.
    std::int64_t getFileLastModified(const std::string& path);
    void registerLocalNotifications(int userId);
    // The text with filtered words masked.
    std::string filterWords(const std::string& text);
    // A Java-side switch used by the profile screen (1 on, 0 off).
    void changeGarrowController(int on);

    // Closes the activity: the host ends its main loop when it sees this.
    void exitApp();
    bool exitRequested() const { return m_exitRequested; }

private:
    CallLog& m_log;
    Courier& m_courier;
    NativeEntry& m_entry;
    Script m_script;
    std::atomic<bool> m_exitRequested{false};
};

}  // namespace platform
