#pragma once

#include <cstdint>
#include <string>

// The calls to the app's Java side: device data, the platform SDK, payments, the social
// network, the voice recorder, updates, analytics and the exit.
class CppCallJava {
public:
    static CppCallJava* getInstance();
    static void desInstance();

    // Activity.
    std::string getDeviceId();
    std::string getDeviceName();
    int getReleaseMode();
    int getPlatformId();
    int getProjectId();
    std::string getVersionName();
    int getVersionCode();
    void openNativeCamera();
    void sendShareSms(const std::string& phone, const std::string& text);
    void openWebView(const std::string& url);
    int64_t getFileLastModified(const std::string& path);
    void registerLocalNotify(int userId);
    std::string filterWord(const std::string& text);
    void changeGarrowController(int on);
    void goExitApp();

    // Platform SDK.
    void loginSdkView();
    void getFBUserInfo();
    void publishInfoToFB(int kind, int id);
    void inviteFBFriends();
    void openFBLikePage();
    void googleRateMyApp();
    void googlePlayPurchase(int userId, const std::string& product, const std::string& nickname, int amount);
    void xsollaPayment(int userId);
    void fortumoPayment(const std::string& orderId, const std::string& serviceId, const std::string& inAppId,
                        int firstCharge);
    void adjustTrackEvent(const std::string& token);
    void adjustTrackRevenue(const std::string& token, double amount);

    // Voice recorder.
    bool startRecoder();
    bool stopRecoder();
    std::string getSendAudioData();
    bool saveAudioData(const std::string& clip);
    bool playRecoderData(const std::string& stamp);

    // App update.
    bool startUpdateApp(const std::string& url);
};
