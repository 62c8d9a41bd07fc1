#pragma once

// The maker's platform SDK on the Java side: login, social network, store rating, the three
// payment channels and analytics. Payments give no answer here: their results reach the app
// through its server. Main thread.

#include <string>

#include "platform/CallLog.h"
#include "platform/Courier.h"
#include "platform/JavaTypes.h"
#include "platform/NativeEntry.h"

namespace platform {

class SdkHelper {
public:
    struct Script {
        SdkLoginResult login = defaultLogin();
        bool loginAnswers = true;  // false: the login view never comes back
        SocialProfile profile = defaultProfile();
        int invitedFriends = 1;
        float answerDelay = 0.3f;  // clock seconds before an answer arrives

        static SdkLoginResult defaultLogin();
        static SocialProfile defaultProfile();
    };

    SdkHelper(CallLog& log, Courier& courier, NativeEntry& entry) : m_log(log), m_courier(courier), m_entry(entry) {}

    Script& script() { return m_script; }
    void reset() { m_script = Script{}; }
    // Scripts a failed login: the result carries `status` and no user.
    void failLogin(int status);

    // Shows the SDK's login view; later native.loginResult, then native.loginFinished.
    void loginView();
    // Asks for the social-network profile; later native.socialProfile.
    void fetchSocialProfile();
    // Posts to the social network (kind and id as the caller gives them).
    void publish(int kind, int id);
    // Opens the invitation of friends; later native.invitedFriends.
    void inviteFriends();
    void openLikePage();
    void openStoreRating();

    void googlePlayPurchase(int userId, const std::string& product, const std::string& nickname, int amount);
    void xsollaPayment(int userId);
    void fortumoPayment(const std::string& orderId, const std::string& serviceId, const std::string& inAppId,
                        int firstCharge);

    void trackEvent(const std::string& token);
    void trackRevenue(const std::string& token, double amount);

private:
    CallLog& m_log;
    Courier& m_courier;
    NativeEntry& m_entry;
    Script m_script;
};

}  // namespace platform
