#include "core/CppCallJava.h"

#include "platform/JavaSide.h"

namespace {
CppCallJava* s_java = nullptr;
platform::JavaSide& java() { return platform::JavaSide::instance(); }
}  // namespace

CppCallJava* CppCallJava::getInstance() {
    if (!s_java) s_java = new CppCallJava();
    return s_java;
}

void CppCallJava::desInstance() {
    delete s_java;
    s_java = nullptr;
}

std::string CppCallJava::getDeviceId() { return java().activity().getDeviceId(); }
std::string CppCallJava::getDeviceName() { return java().activity().getDeviceName(); }
int CppCallJava::getReleaseMode() { return java().activity().getReleaseMode(); }
int CppCallJava::getPlatformId() { return java().activity().getPlatformId(); }
int CppCallJava::getProjectId() { return java().activity().getProjectId(); }
std::string CppCallJava::getVersionName() { return java().activity().getVersionName(); }
int CppCallJava::getVersionCode() { return java().activity().getVersionCode(); }
void CppCallJava::openNativeCamera() { java().activity().openCamera(); }
void CppCallJava::sendShareSms(const std::string& phone, const std::string& text) {
    java().activity().sendSms(phone, text);
}
void CppCallJava::openWebView(const std::string& url) { java().activity().openWebView(url); }
int64_t CppCallJava::getFileLastModified(const std::string& path) {
    return java().activity().getFileLastModified(path);
}
void CppCallJava::registerLocalNotify(int userId) { java().activity().registerLocalNotifications(userId); }
std::string CppCallJava::filterWord(const std::string& text) { return java().activity().filterWords(text); }
void CppCallJava::changeGarrowController(int on) { java().activity().changeGarrowController(on); }
void CppCallJava::goExitApp() { java().activity().exitApp(); }

void CppCallJava::loginSdkView() { java().sdk().loginView(); }
void CppCallJava::getFBUserInfo() { java().sdk().fetchSocialProfile(); }
void CppCallJava::publishInfoToFB(int kind, int id) { java().sdk().publish(kind, id); }
void CppCallJava::inviteFBFriends() { java().sdk().inviteFriends(); }
void CppCallJava::openFBLikePage() { java().sdk().openLikePage(); }
void CppCallJava::googleRateMyApp() { java().sdk().openStoreRating(); }
void CppCallJava::googlePlayPurchase(int userId, const std::string& product, const std::string& nickname, int amount) {
    java().sdk().googlePlayPurchase(userId, product, nickname, amount);
}
void CppCallJava::xsollaPayment(int userId) { java().sdk().xsollaPayment(userId); }
void CppCallJava::fortumoPayment(const std::string& orderId, const std::string& serviceId, const std::string& inAppId,
                                 int firstCharge) {
    java().sdk().fortumoPayment(orderId, serviceId, inAppId, firstCharge);
}
void CppCallJava::adjustTrackEvent(const std::string& token) { java().sdk().trackEvent(token); }
void CppCallJava::adjustTrackRevenue(const std::string& token, double amount) {
    java().sdk().trackRevenue(token, amount);
}

bool CppCallJava::startRecoder() { return java().recorder().start(); }
bool CppCallJava::stopRecoder() { return java().recorder().stop(); }
std::string CppCallJava::getSendAudioData() { return java().recorder().sendData(); }
bool CppCallJava::saveAudioData(const std::string& clip) { return java().recorder().save(clip); }
bool CppCallJava::playRecoderData(const std::string& stamp) { return java().recorder().play(stamp); }

bool CppCallJava::startUpdateApp(const std::string& url) { return java().updater().startUpdate(url); }
