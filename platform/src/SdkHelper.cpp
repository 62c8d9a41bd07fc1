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
    script_.login = SdkLoginResult{};
    script_.login.status = status == 0 ? -1 : status;
    script_.loginAnswers = true;
}

void SdkHelper::loginView() {
    log_.record("loginView");
    if (!script_.loginAnswers) return;
    const SdkLoginResult result = script_.login;
    courier_.send(script_.answerDelay, [this, result] {
        entry_.loginResult(result);
        entry_.loginFinished();
    });
}

void SdkHelper::fetchSocialProfile() {
    log_.record("fetchSocialProfile");
    const SocialProfile p = script_.profile;
    courier_.send(script_.answerDelay, [this, p] { entry_.socialProfile(p); });
}

void SdkHelper::publish(int kind, int id) { log_.record("publish", {std::to_string(kind), std::to_string(id)}); }

void SdkHelper::inviteFriends() {
    log_.record("inviteFriends");
    const int n = script_.invitedFriends;
    courier_.send(script_.answerDelay, [this, n] { entry_.invitedFriends(n); });
}

void SdkHelper::openLikePage() { log_.record("openLikePage"); }

void SdkHelper::openStoreRating() { log_.record("openStoreRating"); }

void SdkHelper::googlePlayPurchase(int userId, const std::string& product, const std::string& nickname, int amount) {
    log_.record("googlePlayPurchase", {std::to_string(userId), product, nickname, std::to_string(amount)});
}

void SdkHelper::xsollaPayment(int userId) { log_.record("xsollaPayment", {std::to_string(userId)}); }

void SdkHelper::fortumoPayment(const std::string& orderId, const std::string& serviceId, const std::string& inAppId,
                               int firstCharge) {
    log_.record("fortumoPayment", {orderId, serviceId, inAppId, std::to_string(firstCharge)});
}

void SdkHelper::trackEvent(const std::string& token) { log_.record("trackEvent", {token}); }

void SdkHelper::trackRevenue(const std::string& token, double amount) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", amount);
    log_.record("trackRevenue", {token, text});
}

}  // namespace platform
