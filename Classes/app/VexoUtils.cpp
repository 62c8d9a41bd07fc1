#include "app/VexoUtils.h"

#include <algorithm>

#include "app/EventController.h"
#include "app/GameResources.h"
#include "app/NativeCallbacks.h"
#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/NotificationWrapper.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/Stage.h"
#include "net/ComMsgReceiver.h"
#include "net/DBMsgLogic.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "platform/JavaSide.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "utils/AnimatePacker.h"
#include "utils/VoiceClip.h"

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

namespace {

void freeTableAnimations() {
    for (size_t i = 0; i < GameResources::kDealAnimation; ++i)
        AnimatePacker::getInstance()->freeAnimations(GameResources::kAnimations[i]);
}

void freeSheets() {
    for (const char* sheet : GameResources::kSheets) lm::FrameCache::instance().removeFramesFromFile(sheet);
}

void freeDealAnimation() {
    AnimatePacker::getInstance()->freeAnimations(GameResources::kAnimations[GameResources::kDealAnimation]);
}

void releaseMsgReceiver() {
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) receiver->uninitMsgReceiver();
    ComMsgReceiver::desInstance();
}

void releaseSocket() {
    if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
        // The send timer goes before its owner does.
        sw->stopSendTimer();
        sw->deinitialization();
    }
    SocketWrapper::desInstance();
}

void releaseMessageStore() {
    if (DBMsgLogic* store = DBMsgLogic::peekInstance()) store->uninitDBMsgLogic();
    DBMsgLogic::desInstance();
}

const std::vector<AppStep> kSteps = {
    // name, start-up place and call, release place and call
    {"animations", 0, nullptr, 1, freeTableAnimations},
    {"sprite sheets", 0, nullptr, 2, freeSheets},
    {"deal animation", 0, nullptr, 3, freeDealAnimation},
    {"ResourceLoader", 1, [] { ResourceLoader::getInstance()->loadStringResource("strings.xml"); }, 8,
     [] { ResourceLoader::cleanup(); }},
    {"DravoConfig", 2, [] { DravoConfig::getInstance()->setDravoConfig(); }, 12,
     [] {
         if (DravoConfig* config = DravoConfig::peekInstance()) config->cleanup();
     }},
    {"Settings", 3, [] { Settings::getInstance()->init(); }, 7, [] { Settings::cleanup(); }},
    {"Audio", 4, [] { Audio::getInstance()->initialization(); }, 9, [] { Audio::desInstance(); }},
    {"SocketWrapper", 5, [] { SocketWrapper::getInstance()->initialization(); }, 5, releaseSocket},
    // Stopped with the socket layer.
    {"lobby send timer", 6, [] { SocketWrapper::getInstance()->startSendTimer(); }, 0, nullptr},
    {"DBMsgLogic", 7, [] { DBMsgLogic::getInstance()->initDBMsgLogic(); }, 10, releaseMessageStore},
    // The controller itself stays: only its node clean-up runs.
    {"EventController", 8, [] { EventController::getInstance()->startEventTimer(); }, 15,
     [] {
         if (EventController* ec = EventController::peekInstance()) ec->cleanup();
     }},
    {"MsgControl", 9, [] { MsgControl::getInstance()->startControlTimer(); }, 11, [] { MsgControl::desInstance(); }},
    {"ComMsgReceiver", 10, [] { ComMsgReceiver::getInstance()->initMsgReceiver(); }, 4, releaseMsgReceiver},
    {"DataStatistics", 11, [] { DataStatistics::getInstance()->init(); }, 16, [] { DataStatistics::cleanup(); }},
    {"GameData", 0, nullptr, 6, [] { GameData::desInstance(); }},
    {"UserData", 0, nullptr, 13, [] { UserData::desInstance(); }},
    {"NotificationWrapper", 0, nullptr, 14, [] { NotificationWrapper::desInstance(); }},
};

}  // namespace

const std::vector<AppStep>& VexoUtils::appSteps() { return kSteps; }

void VexoUtils::runSteps(bool init) {
    std::vector<const AppStep*> order;
    for (const AppStep& s : kSteps)
        if (init ? s.init != nullptr : s.release != nullptr) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [init](const AppStep* a, const AppStep* b) {
        return init ? a->initAt < b->initAt : a->releaseAt < b->releaseAt;
    });
    for (const AppStep* s : order) {
        if (s_stepObserver) s_stepObserver(s->name);
        (init ? s->init : s->release)();
    }
}

void VexoUtils::dravoAppInit() {
    s_exited = false;
    runSteps(true);
    lm::Journal::instance().record("app", {{"event", "services up"}});
}

void VexoUtils::dravoAppRelease() {
    runSteps(false);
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
bool VexoUtils::saveAudioData(const std::string& clip) {
    // The stamp comes from another user: "../x" would name a file outside the clips.
    if (!VoiceClip::isSafeTimeStamp(getAudioTimeStamp(clip))) return false;
    return CppCallJava::getInstance()->saveAudioData(clip);
}

bool VexoUtils::playRecoderData(const std::string& clip) {
    // Callers pass either the stamp or the whole clip text.
    const std::string found = getAudioTimeStamp(clip);
    const std::string stamp = found.empty() && !VoiceClip::hasMarker(clip) ? clip : found;
    if (!VoiceClip::isSafeTimeStamp(stamp)) return false;
    return CppCallJava::getInstance()->playRecoderData(stamp);
}

std::string VexoUtils::getAudioTimeStamp(const std::string& clip) { return VoiceClip::timeStamp(clip); }

std::string VexoUtils::getAudioInfo(const std::string& clip) { return VoiceClip::info(clip); }
