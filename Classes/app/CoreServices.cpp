/*
 * Passes start-up, shutdown and scene-flow requests on to the socket, dispatcher and login
 * singletons, and leaves a line for the noted steps in one process-wide list. That list is guarded
 * by a mutex, so steps may be noted from several threads. The socket shutdown steps look the
 * wrapper up with peekInstance, so that closing down never creates one. Several steps consist of
 * their note alone. The payment-push hook is a plain owner pointer that is compared and never
 * followed.
 */
#include "app/CoreServices.h"

#include <mutex>

#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "table/logic/DravoGameLogic.h"

namespace {

std::mutex s_mutex;
std::vector<std::string> s_calls;
const void* s_feePushOwner = nullptr;

}  // namespace

void CoreServices::note(const std::string& call) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.push_back(call);
}

std::vector<std::string> CoreServices::calls() {
    std::lock_guard<std::mutex> lock(s_mutex);
    // Returns a copy taken under the lock, so the caller can walk it while other threads go on
    // noting.
    return s_calls;
}

void CoreServices::clearCalls() {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_calls.clear();
}

void CoreServices::socketInitialization() {
    note("SocketWrapper::initialization");
    SocketWrapper::getInstance()->initialization();
}

void CoreServices::startSendTimer() {
    note("SocketWrapper::startSendTimer");
    SocketWrapper::getInstance()->startSendTimer();
}

// The note is written even when no wrapper exists, so the list shows that the step was reached,
// not that anything was closed.
void CoreServices::socketDeinitialization() {
    note("SocketWrapper::deinitialization");
    if (SocketWrapper* sw = SocketWrapper::peekInstance()) {
        // The send timer goes before its owner does.
        sw->stopSendTimer();
        sw->deinitialization();
    }
}

void CoreServices::socketDesInstance() {
    // Stopped here too, for a caller that destroys the wrapper without socketDeinitialization
    // before it.
    if (SocketWrapper* sw = SocketWrapper::peekInstance()) sw->stopSendTimer();
    SocketWrapper::desInstance();
    note("SocketWrapper::desInstance");
}

void CoreServices::logConnect() {
    note("SocketWrapper::logConnect");
    SocketWrapper::getInstance()->logConnect();
}

void CoreServices::gameConnect(int connectType) {
    note("SocketWrapper::gameConnect(" + std::to_string(connectType) + ")");
    // Only the two known types reach the cast. A call with 7 leaves the note
    // "SocketWrapper::gameConnect(7)" and opens no connection.
    if (connectType == GAME_CONNECT_DRAVO || connectType == GAME_CONNECT_WRC)
        SocketWrapper::getInstance()->gameConnect(static_cast<GAME_CONNECT_TYPE>(connectType));
}

int CoreServices::getGameConnectType() {
    SocketWrapper* sw = SocketWrapper::peekInstance();
    return sw ? sw->getGameConnectType() : -1;
}

void CoreServices::initDBMsgLogic() { note("DBMsgLogic::initDBMsgLogic"); }
void CoreServices::uninitDBMsgLogic() { note("DBMsgLogic::uninitDBMsgLogic"); }
void CoreServices::dbMsgLogicDesInstance() { note("DBMsgLogic::desInstance"); }

void CoreServices::startControlTimer() {
    note("MsgControl::startControlTimer");
    MsgControl::getInstance()->startControlTimer();
}

void CoreServices::msgControlDesInstance() {
    MsgControl::desInstance();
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
    // When a new scene has set the hook before the old one is torn down, the old scene's late
    // clear finds another owner and must not take the hook away.
    if (s_feePushOwner == ownerScene) s_feePushOwner = nullptr;
}

const void* CoreServices::getFeePushOwner() { return s_feePushOwner; }

void CoreServices::statisticsInit() { note("DataStatistics::init"); }
void CoreServices::statisticsCleanup() { note("DataStatistics::cleanup"); }

void CoreServices::tableLoginGame() {
    note("DravoGameLogic::loginGame");
    DravoGameLogic::getInstance()->loginGame();
}
void CoreServices::hallLoginGame() { note("WrcGameLogic::loginGame"); }
