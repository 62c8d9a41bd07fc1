/*
 * Stands in for the SDK: every call is logged, and the login, profile and invitation calls also
 * send a scripted answer through the courier to the native entry. The payment, tracking and page
 * calls end with their log entry.
 */
#include "platform/SdkHelper.h"

#include <cstdio>

namespace platform {

SdkLoginResult SdkHelper::Script::defaultLogin() {
    SdkLoginResult r;
    r.status = 0;
    r.userId = 100001;
    r.userName = "dravo_player";
    r.desc = "";
    r.timestamp = "1700000000";
    r.sign = "0123456789abcdef0123456789abcdef";
    r.amounts = "0";
    return r;
}

SocialProfile SdkHelper::Script::defaultProfile() {
    return SocialProfile{"100001", "Dravo Player", "dravo.player", "Lisbon"};
}

void SdkHelper::failLogin(int status) {
    m_script.login = SdkLoginResult{};
    // Status 0 is what the default login carries, so a failure asked for with 0 becomes -1; 3
    // stays 3.
    m_script.login.status = status == 0 ? -1 : status;
    // A failed login is still an answer, so this undoes a script that was set to stay silent.
    m_script.loginAnswers = true;
}

void SdkHelper::loginView() {
    m_log.record("loginView");
    if (!m_script.loginAnswers) return;
    // Copied now, so a change to the script while the answer is on its way does not alter it.
    const SdkLoginResult result = m_script.login;
    // The answer holds a bare this, so the helper has to outlive whatever the courier still has
    // pending. The result goes out before the finish, in one step.
    m_courier.send(m_script.answerDelay, [this, result] {
        m_entry.loginResult(result);
        m_entry.loginFinished();
    });
}

void SdkHelper::fetchSocialProfile() {
    m_log.record("fetchSocialProfile");
    const SocialProfile p = m_script.profile;
    m_courier.send(m_script.answerDelay, [this, p] { m_entry.socialProfile(p); });
}

void SdkHelper::publish(int kind, int id) { m_log.record("publish", {std::to_string(kind), std::to_string(id)}); }

void SdkHelper::inviteFriends() {
    m_log.record("inviteFriends");
    const int n = m_script.invitedFriends;
    m_courier.send(m_script.answerDelay, [this, n] { m_entry.invitedFriends(n); });
}

void SdkHelper::openLikePage() { m_log.record("openLikePage"); }

void SdkHelper::openStoreRating() { m_log.record("openStoreRating"); }

void SdkHelper::googlePlayPurchase(int userId, const std::string& product, const std::string& nickname, int amount) {
    m_log.record("googlePlayPurchase", {std::to_string(userId), product, nickname, std::to_string(amount)});
}

void SdkHelper::xsollaPayment(int userId) { m_log.record("xsollaPayment", {std::to_string(userId)}); }

void SdkHelper::fortumoPayment(const std::string& orderId, const std::string& serviceId, const std::string& inAppId,
                               int firstCharge) {
    m_log.record("fortumoPayment", {orderId, serviceId, inAppId, std::to_string(firstCharge)});
}

void SdkHelper::trackEvent(const std::string& token) { m_log.record("trackEvent", {token}); }

void SdkHelper::trackRevenue(const std::string& token, double amount) {
    char text[64];
    // Two decimals, so 1.5 is logged as "1.50"; a longer text is cut to the buffer.
    std::snprintf(text, sizeof text, "%.2f", amount);
    m_log.record("trackRevenue", {token, text});
}

}  // namespace platform
