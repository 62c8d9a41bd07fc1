#include "app/CoreServices.h"

#include <mutex>

#include "lm/Scheduler.h"
#include "lm/Stage.h"

namespace {

std::mutex s_mutex;
std::vector<std::string> s_calls;
int s_gameConnectType = -1;
const void* s_feePushOwner = nullptr;
// Timer targets.
const int s_sendTimerOwner = 0;
const int s_controlTimerOwner = 0;

lm::Scheduler* scheduler() { return lm::Stage::instance().getScheduler(); }

}  // namespace

void CoreServices::note(const std::string& call) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.push_back(call);
}

std::vector<std::string> CoreServices::calls() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_calls;
}

void CoreServices::clearCalls() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.clear();
}

void CoreServices::socketInitialization() { note("SocketWrapper::initialization"); }

void CoreServices::startSendTimer() {
    note("SocketWrapper::startSendTimer");
    scheduler()->schedule([](float) {}, &s_sendTimerOwner, 0.1f, lm::Scheduler::kRepeatForever, 0.f, false,
                          "sendTimer");
}

bool CoreServices::isSendTimerRunning() { return scheduler()->isScheduled("sendTimer", &s_sendTimerOwner); }

void CoreServices::socketDeinitialization() {
    note("SocketWrapper::deinitialization");
    scheduler()->unschedule("sendTimer", &s_sendTimerOwner);
    s_gameConnectType = -1;
}

void CoreServices::socketDesInstance() {
    // A timer left running here would fire on a deleted owner.
    scheduler()->unschedule("sendTimer", &s_sendTimerOwner);
    note("SocketWrapper::desInstance");
}

void CoreServices::logConnect() { note("SocketWrapper::logConnect"); }

void CoreServices::gameConnect(int connectType) {
    note("SocketWrapper::gameConnect(" + std::to_string(connectType) + ")");
    s_gameConnectType = connectType;
}

int CoreServices::getGameConnectType() { return s_gameConnectType; }

void CoreServices::initDBMsgLogic() { note("DBMsgLogic::initDBMsgLogic"); }
void CoreServices::uninitDBMsgLogic() { note("DBMsgLogic::uninitDBMsgLogic"); }
void CoreServices::dbMsgLogicDesInstance() { note("DBMsgLogic::desInstance"); }

void CoreServices::startControlTimer() {
    note("MsgControl::startControlTimer");
    scheduler()->schedule([](float) {}, &s_controlTimerOwner, 0.1f, lm::Scheduler::kRepeatForever, 0.f, false,
                          "controlTimer");
}

bool CoreServices::isControlTimerRunning() {
    return scheduler()->isScheduled("controlTimer", &s_controlTimerOwner);
}

void CoreServices::msgControlDesInstance() {
    scheduler()->unschedule("controlTimer", &s_controlTimerOwner);
    note("MsgControl::desInstance");
}

void CoreServices::initMsgReceiver() { note("ComMsgReceiver::initMsgReceiver"); }
void CoreServices::uninitMsgReceiver() { note("ComMsgReceiver::uninitMsgReceiver"); }

void CoreServices::msgReceiverDesInstance() {
    note("ComMsgReceiver::desInstance");
    s_feePushOwner = nullptr;
}

void CoreServices::setFeePushNotify(const void* ownerScene) { s_feePushOwner = ownerScene; }

void CoreServices::clearFeePushNotify(const void* ownerScene) {
    if (s_feePushOwner == ownerScene) s_feePushOwner = nullptr;
}

const void* CoreServices::getFeePushOwner() { return s_feePushOwner; }

void CoreServices::statisticsInit() { note("DataStatistics::init"); }
void CoreServices::statisticsCleanup() { note("DataStatistics::cleanup"); }

void CoreServices::tableLoginGame() { note("DravoGameLogic::loginGame"); }
void CoreServices::hallLoginGame() { note("WrcGameLogic::loginGame"); }
