#include "app/VexoUtils.h"

#include "app/Audio.h"
#include "app/CoreServices.h"
#include "app/CppCallJava.h"
#include "app/DravoConfig.h"
#include "app/EventController.h"
#include "app/GameData.h"
#include "app/GameResources.h"
#include "app/NativeCallbacks.h"
#include "app/NotificationWrapper.h"
#include "app/ResourceLoader.h"
#include "app/Settings.h"
#include "app/UserData.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/Stage.h"
#include "platform/JavaSide.h"
#include "utils/AnimatePacker.h"

namespace {

VexoUtils* s_vexo = nullptr;
bool s_exited = false;
std::function<void(const std::string&)> s_stepObserver;

}  // namespace

VexoUtils* VexoUtils::getInstance() {
    if (!s_vexo) s_vexo = new VexoUtils();
    return s_vexo;
}

void VexoUtils::desInstance() {
    delete s_vexo;
    s_vexo = nullptr;
}

VexoUtils::VexoUtils() { platform::JavaSide::instance().entry().setListener(&NativeCallbacks::instance()); }

VexoUtils::~VexoUtils() {
    platform::NativeEntry& entry = platform::JavaSide::instance().entry();
    if (entry.getListener() == &NativeCallbacks::instance()) entry.setListener(nullptr);
}

void VexoUtils::setStepObserver(std::function<void(const std::string&)> fn) { s_stepObserver = std::move(fn); }

void VexoUtils::step(const char* name) {
    if (s_stepObserver) s_stepObserver(name);
}

void VexoUtils::dravoAppInit() {
    s_exited = false;
    step("ResourceLoader::loadStringResource");
    ResourceLoader::getInstance()->loadStringResource("strings.xml");
    step("DravoConfig::setDravoConfig");
    DravoConfig::getInstance()->setDravoConfig();
    step("Settings::init");
    Settings::getInstance()->init();
    step("Audio::initialization");
    Audio::getInstance()->initialization();
    step("SocketWrapper::initialization");
    CoreServices::socketInitialization();
    step("SocketWrapper::startSendTimer");
    CoreServices::startSendTimer();
    step("DBMsgLogic::initDBMsgLogic");
    CoreServices::initDBMsgLogic();
    step("EventController::startEventTimer");
    EventController::getInstance()->startEventTimer();
    step("MsgControl::startControlTimer");
    CoreServices::startControlTimer();
    step("ComMsgReceiver::initMsgReceiver");
    CoreServices::initMsgReceiver();
    step("DataStatistics::init");
    CoreServices::statisticsInit();
    lm::Journal::instance().record("app", {{"event", "services up"}});
}

void VexoUtils::dravoAppRelease() {
    step("AnimatePacker::freeAnimations");
    for (size_t i = 0; i < GameResources::kDealAnimation; ++i)
        AnimatePacker::getInstance()->freeAnimations(GameResources::kAnimations[i]);
    step("FrameCache::removeFramesFromFile");
    for (const char* sheet : GameResources::kSheets) lm::FrameCache::instance().removeFramesFromFile(sheet);
    step("AnimatePacker::freeAnimations(fanpai)");
    AnimatePacker::getInstance()->freeAnimations(GameResources::kAnimations[GameResources::kDealAnimation]);
    step("ComMsgReceiver::uninitMsgReceiver");
    CoreServices::uninitMsgReceiver();
    CoreServices::msgReceiverDesInstance();
    step("SocketWrapper::deinitialization");
    CoreServices::socketDeinitialization();
    CoreServices::socketDesInstance();
    step("GameData::desInstance");
    GameData::desInstance();
    step("Settings::cleanup");
    Settings::cleanup();
    step("ResourceLoader::cleanup");
    ResourceLoader::cleanup();
    step("Audio::desInstance");
    Audio::desInstance();
    step("DBMsgLogic::uninitDBMsgLogic");
    CoreServices::uninitDBMsgLogic();
    CoreServices::dbMsgLogicDesInstance();
    step("MsgControl::desInstance");
    CoreServices::msgControlDesInstance();
    step("DravoConfig::cleanup");
    if (DravoConfig* config = DravoConfig::peekInstance()) config->cleanup();
    step("UserData::desInstance");
    UserData::desInstance();
    step("NotificationWrapper::desInstance");
    NotificationWrapper::desInstance();
    step("EventController::cleanup");
    if (EventController* ec = EventController::peekInstance()) ec->cleanup();
    step("DataStatistics::cleanup");
    CoreServices::statisticsCleanup();
    lm::Journal::instance().record("app", {{"event", "services down"}});
}

void VexoUtils::exitGame() {
    if (s_exited) return;
    s_exited = true;
    CppCallJava::getInstance()->goExitApp();
    CppCallJava::desInstance();
    lm::Stage::instance().end();
}

void VexoUtils::quitGame() {
    if (s_exited) return;
    if (s_vexo) s_vexo->dravoAppRelease();
    desInstance();
    exitGame();
}

std::string VexoUtils::getVersionName() { return CppCallJava::getInstance()->getVersionName(); }
int VexoUtils::getReleaseMode() { return CppCallJava::getInstance()->getReleaseMode(); }
int VexoUtils::getPlatformId() { return CppCallJava::getInstance()->getPlatformId(); }
int VexoUtils::getProjectId() { return CppCallJava::getInstance()->getProjectId(); }
std::string VexoUtils::getDeviceId() { return CppCallJava::getInstance()->getDeviceId(); }
std::string VexoUtils::getDeviceName() { return CppCallJava::getInstance()->getDeviceName(); }

void VexoUtils::loginSdkView() { CppCallJava::getInstance()->loginSdkView(); }

void VexoUtils::fastCharge(const std::string& product, int amount) {
    UserData* u = UserData::getInstance();
    CppCallJava::getInstance()->googlePlayPurchase(static_cast<int>(u->getId()), product, u->getNickname(), amount);
}

void VexoUtils::openNativeCamera() { CppCallJava::getInstance()->openNativeCamera(); }

void VexoUtils::sendShareSms(const std::string& phone, const std::string& text) {
    CppCallJava::getInstance()->sendShareSms(phone, text);
}

std::string VexoUtils::filterWord(const std::string& text) { return CppCallJava::getInstance()->filterWord(text); }

void VexoUtils::registerLocalNotify(int userId) { CppCallJava::getInstance()->registerLocalNotify(userId); }

bool VexoUtils::startRecoder() { return CppCallJava::getInstance()->startRecoder(); }
bool VexoUtils::stopRecoder() { return CppCallJava::getInstance()->stopRecoder(); }
void VexoUtils::saveAudioData(const std::string& clip) { CppCallJava::getInstance()->saveAudioData(clip); }

void VexoUtils::playRecoderData(const std::string& clip) {
    // Callers pass either the stamp or the whole clip text.
    std::string stamp = getAudioTimeStamp(clip);
    CppCallJava::getInstance()->playRecoderData(stamp.empty() ? clip : stamp);
}

std::string VexoUtils::getAudioTimeStamp(const std::string& clip) {
    const std::string open = "timestamp:";
    const size_t a = clip.find(open);
    if (a == std::string::npos) return "";
    const size_t from = a + open.size();
    const size_t b = clip.find(",base64", from);
    if (b == std::string::npos) return "";
    return clip.substr(from, b - from);
}
