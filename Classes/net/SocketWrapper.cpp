/*
 * Runs three connections over one socket framework: login, game and lobby. A connect function
 * makes the request and stores its id in the callback manager, and the send functions later fetch
 * the connected socket from there. Login requests go straight to the socket's Send, game frames
 * are packed here by hand, and lobby texts wait in a queue that a repeating timer empties.
 * initialization() has to run first, because without the manager connects and sends do nothing.
 * The connection flags and the lobby state are atomics, while each request id is stored under the
 * manager's index mutex.
 */
#include "net/SocketWrapper.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/DravoConfig.h"
#include "lm/Journal.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "net/CCAutoMutex.h"
#include "net/CCNetHandle.h"
#include "net/CCNetInterface.h"
#include "net/CCProtocol.h"
#include "net/CNetModule.h"
#include "state/UserData.h"

namespace {

// Created on the first getInstance() and null again after desInstance(), so peekInstance() can
// return null.
SocketWrapper* s_wrapper = nullptr;
const char kSendTimerKey[] = "SocketWrapper::sendMsgQueue";
const char kOutTimeKey[] = "SocketWrapper::connectOutTime";
// Index value for "no request". An int id of -1 cast to unsigned gives the same value.
const unsigned kNone = static_cast<unsigned>(-1);

lm::Scheduler& scheduler() { return *lm::Stage::instance().getScheduler(); }

// The "type" of an outgoing request, for the journal only (never its "sid").
std::string typeOf(const std::string& text) {
    // Stays empty when the text does not parse, has no "type" or holds something other than a
    // string there. The value belongs to the cJSON tree, so it is copied before the tree is
    // deleted.
    std::string type;
    cJSON* root = cJSON_ParseWithLength(text.c_str(), text.size());
    if (root) {
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(root, "type");
        if (cJSON_IsString(item) && item->valuestring) type = item->valuestring;
        cJSON_Delete(root);
    }
    return type;
}

}  // namespace

SocketWrapper* SocketWrapper::getInstance() {
    if (s_wrapper == nullptr) s_wrapper = new SocketWrapper();
    return s_wrapper;
}

SocketWrapper* SocketWrapper::peekInstance() { return s_wrapper; }

// Shuts down while the pointer is still set, then clears it before release(), so code run by the
// destructor no longer finds an instance through peekInstance().
void SocketWrapper::desInstance() {
    SocketWrapper* p = s_wrapper;
    if (p == nullptr) return;
    p->deinitialization();
    s_wrapper = nullptr;
    p->release();
}

SocketWrapper::~SocketWrapper() {
    // The timer callbacks capture this, so none may outlive the object.
    scheduler().unscheduleAllForTarget(this);
    // The framework holds the manager as its callback: it must be stopped first.
    CNetModule::getSingleton().StopNet();
    delete m_pCallBackManager;
}

void SocketWrapper::initialization() {
    // deinitialization() keeps the manager, so a later start reuses it.
    if (m_pCallBackManager == nullptr) m_pCallBackManager = new CallBackManager(this);
    std::string key = DravoConfig::getInstance()->getBuiltInKey();
    CNetModule& module = CNetModule::getSingleton();
    module.InitNet(key.c_str());
    key.assign(key.size(), '\0');
    // Already running is fine; threads that cannot start leave the app without a network.
    m_bNetRunning = module.RunNet() || module.IsRunning();
    if (!m_bNetRunning) lm::Journal::instance().record("net", {{"event", "start failed"}});
    module.SetNetMsgBack(m_pCallBackManager);
    setLogConnected(false);
    setGameConnected(false);
    setLobConnect(kLobNone);
    m_lastHeartBeat = 0;
    // With the flag down, the first tick on a connected lobby sends a heartbeat at once, whatever
    // m_clock reads; the clock itself is not reset.
    m_bHeartBeatSent = false;
}

void SocketWrapper::deinitialization() {
    // Comes before the resets below: once the threads are joined, none of them can set a flag,
    // socket or index again.
    CNetModule::getSingleton().StopNet();
    setLobConnect(kLobNone);
    setLogConnected(false);
    setGameConnected(false);
    if (m_pCallBackManager) {
        m_pCallBackManager->setLoginSocket(nullptr);
        m_pCallBackManager->setGameSocket(nullptr);
        m_pCallBackManager->setLobSocket(nullptr);
        m_pCallBackManager->setLoginIndex(kNone);
        m_pCallBackManager->setGameIndex(kNone);
        m_pCallBackManager->setLobIndex(kNone);
    }
}

void SocketWrapper::startSendTimer() {
    scheduler().schedule([this](float dt) { sendMsgQueue(dt); }, this, 0.1f, lm::Scheduler::kRepeatForever, 0.0f, false,
                         kSendTimerKey);
}

void SocketWrapper::stopSendTimer() { scheduler().unschedule(kSendTimerKey, this); }

void SocketWrapper::sendMsgQueue(float dt) {
    // Advances before the heartbeat check reads it. The clock stands still while the send timer is
    // stopped.
    m_clock += dt;
    lobHeartBeat();
}

void SocketWrapper::lobHeartBeat() {
    if (getLobConnect() != kLobConnected) return;
    if (!m_lobQueue.empty()) {
        std::string text = std::move(m_lobQueue.front());
        m_lobQueue.pop_front();
        if (lobSend(text.c_str(), static_cast<unsigned>(text.size()))) {
            std::string type = typeOf(text);
            lm::Journal::instance().record("send", {{"conn", "lobby"}, {"type", type}});
        }
    }
    // The clock sums timer intervals, so allow for their rounding.
    if (!m_bHeartBeatSent || m_clock - m_lastHeartBeat >= kHeartBeatInterval - 1e-3) sendHeartBeat();
}

void SocketWrapper::sendHeartBeat() {
    std::string sid = UserData::getInstance()->getSession();
    // The fixed part of the text is 29 characters plus the terminator, so 40 extra bytes rule out
    // truncation and n is the full length. A session of 32 characters gives a buffer of 72 and n =
    // 61.
    std::vector<char> text(sid.size() + 40);
    int n = std::snprintf(text.data(), text.size(), "{'type':'Heartbeat','sid':'%s'}", sid.c_str());
    sid.assign(sid.size(), '\0');
    // Noted before the send, so a refused heartbeat also waits a full interval instead of being
    // repeated on every tick.
    m_lastHeartBeat = m_clock;
    m_bHeartBeatSent = true;
    if (n > 0 && lobSend(text.data(), static_cast<unsigned>(n))) {
        lm::Journal::instance().record("send", {{"conn", "lobby"}, {"type", "Heartbeat"}});
    }
    // The text contains the session id, so it is overwritten once lobSend() has wrapped it into a
    // frame of its own.
    std::fill(text.begin(), text.end(), '\0');
}

// Returns the request id that the caller stores as the connection's index. Each caller holds the
// index mutex across both steps.
int SocketWrapper::requestConnect(const std::string& host, int port, TranModel mode) {
    CNetModule& module = CNetModule::getSingleton();
    // Only production names its servers; the other settings give addresses.
    if (DravoConfig::getInstance()->getReleaseMode() == DravoConfig::kReleaseProduction) {
        return module.CreateNetSocketDomain(host.c_str(), port, mode);
    }
    return module.CreateNetSocket(host.c_str(), port, mode);
}

// ---- login connection -----------------------------------------------------

void SocketWrapper::logConnect() {
    if (m_pCallBackManager == nullptr) return;
    DravoConfig* config = DravoConfig::getInstance();
    // A login connection still open is superseded: close it, do not leak it.
    if (CCNetInterface* old = m_pCallBackManager->getLoginSocket()) {
        // Forgotten before it is closed, so nothing can fetch the closing socket from the manager.
        m_pCallBackManager->setLoginSocket(nullptr);
        old->Close();
    }
    setLogConnected(false);
    int id;
    {
        // Covers the request and the storing of its id. Otherwise a fast completion on another
        // thread could be compared with the previous index and be taken for a stale one.
        CCAutoMutex lock(m_pCallBackManager->indexMutex());
        id = requestConnect(config->getLoginServerIP(), config->getLoginServerPort(), TRAN_FRAME);
        m_pCallBackManager->setLoginIndex(static_cast<unsigned>(id));
    }
    lm::Journal::instance().record("connect request", {{"conn", "login"}, {"id", id}});
}

bool SocketWrapper::logSendMessage(unsigned type, unsigned command, const char* data, unsigned length) {
    if (!isLogConnected() || m_pCallBackManager == nullptr) return false;
    CCNetInterface* c = m_pCallBackManager->getLoginSocket();
    if (c == nullptr) return false;
    // Null data or a zero length selects the overload without a payload.
    bool ok = data && length ? c->Send(type, command, data, length, true, true) : c->Send(type, command, true, true);
    if (ok) lm::Journal::instance().record("send", {{"conn", "login"}, {"cmd", command}});
    return ok;
}

void SocketWrapper::logClose() {
    if (m_pCallBackManager) {
        if (CCNetInterface* c = m_pCallBackManager->getLoginSocket()) c->Close();
        m_pCallBackManager->setLoginIndex(kNone);
    }
    setLogConnected(false);
}

// ---- game connection ------------------------------------------------------

void SocketWrapper::gameConnect(GAME_CONNECT_TYPE type) {
    if (isGameConnected() || m_pCallBackManager == nullptr) return;
    DravoConfig* config = DravoConfig::getInstance();
    // Raw from the start: the game stream is cut on the task thread (key switch).
    int id;
    {
        CCAutoMutex lock(m_pCallBackManager->indexMutex());
        id = requestConnect(config->getLoginServerIP(), config->getLoginServerPort(), TRAN_RAW);
        m_pCallBackManager->setGameIndex(static_cast<unsigned>(id));
        // Set under the same lock as the index, so whoever takes the mutex sees the type that
        // belongs to this id.
        setGameConnectType(type);
    }
    lm::Journal::instance().record("connect request", {{"conn", "game"}, {"id", id}});
}

bool SocketWrapper::gameSendMsg(unsigned type, unsigned command, const char* data, unsigned length) {
    if (!isGameConnected() || m_pCallBackManager == nullptr) return false;
    CCNetInterface* c = m_pCallBackManager->getGameSocket();
    if (c == nullptr || c->GetState() != 1) return false;
    if (data == nullptr) length = 0;
    // Compares against the room left after the body head instead of adding to length, which could
    // wrap for a huge value. It must precede the size calculation and the copy.
    if (length > NET_MAX_BODY - NET_BODY_HEAD_SIZE) return false;
    // The game connection is read in raw mode (see CallBackManager), so its
    // frames are packed here and queued as they are.
    unsigned bodySize = CCNetHandle::BodySize(length);
    // Zero-filled, so the head and any bytes BodySize() adds beyond the payload go to MakeData()
    // as zeros.
    std::vector<char> frame(NET_HEAD_SIZE + bodySize, 0);
    char* body = frame.data() + NET_HEAD_SIZE;
    const unsigned words[3] = {type, command, length};
    // Writes the three words least significant byte first, whatever the host's byte order. A
    // length of 300 (0x12C) becomes 2C 01 00 00 at body offsets 8 to 11.
    for (int w = 0; w < 3; ++w) {
        for (int i = 0; i < 4; ++i) body[4 * w + i] = static_cast<char>((words[w] >> (8 * i)) & 0xFFu);
    }
    if (length) std::memcpy(body + NET_BODY_HEAD_SIZE, data, length);
    bool ok = static_cast<CCNetHandle*>(c)->MakeData(frame.data(), static_cast<unsigned>(frame.size()), true, true);
    if (ok) lm::Journal::instance().record("send", {{"conn", "game"}, {"cmd", command}});
    return ok;
}

// Uses the existing instance and never creates one. If request 7 was followed by request 9, a
// notice carrying 7 does not match; after gameClose() the index is kNone, so the notice of the
// closed connection does not match either.
bool SocketWrapper::isGameClosedNotice(const lm::Object* message) {
    const CCProtocol* p = dynamic_cast<const CCProtocol*>(message);
    CallBackManager* manager = s_wrapper ? s_wrapper->m_pCallBackManager : nullptr;
    return p && manager && p->getKind() == CCProtocol::kBinary && p->getCommand() == kGameClosedNotice &&
           p->getType() == manager->getGameIndex();
}

void SocketWrapper::noteMalformed(const CCProtocol& message) {
    if (m_pCallBackManager) m_pCallBackManager->noteMalformed(message.getSource());
}

// A key given before initialization() is not remembered.
void SocketWrapper::setGameKey(const char* keyText) {
    if (m_pCallBackManager) m_pCallBackManager->setGameKey(keyText);
}

void SocketWrapper::setGameKeySwitch(CallBackManager::GameKeySwitch check) {
    if (m_pCallBackManager) m_pCallBackManager->setGameKeySwitch(std::move(check));
}

void SocketWrapper::gameClose() {
    if (m_pCallBackManager) {
        if (CCNetInterface* c = m_pCallBackManager->getGameSocket()) c->Close();
        m_pCallBackManager->setGameIndex(kNone);
    }
    setGameConnected(false);
}

// ---- lobby connection -----------------------------------------------------

void SocketWrapper::lobSendMessage(const std::string& text) {
    if (text.empty()) return;
    // Does nothing unless the state is kLobNone, so texts sent in quick succession share one
    // request. After a timeout the next text starts a new one, and the older texts still go out
    // first.
    lobConnect();
    m_lobQueue.push_back(text);
}

void SocketWrapper::lobConnect() {
    if (m_pCallBackManager == nullptr || getLobConnect() != kLobNone) return;
    DravoConfig* config = DravoConfig::getInstance();
    {
        CCAutoMutex lock(m_pCallBackManager->indexMutex());
        // Must be set before the request: lobConnectServed() accepts a completion only from the
        // pending state.
        setLobConnect(kLobPending);
        int id = requestConnect(config->getMdServerIP(), config->getMdServerPort(), TRAN_RAW);
        m_pCallBackManager->setLobIndex(static_cast<unsigned>(id));
    }
    // Not cancelled when the connect succeeds; connectOutTime() then finds the state no longer
    // pending and returns.
    scheduler().scheduleOnce([this](float dt) { connectOutTime(dt); }, this, kLobConnectTimeout, kOutTimeKey);
}

void SocketWrapper::connectOutTime(float /*dt*/) {
    int pending = kLobPending;
    // The timeout and lobConnectServed() both try to move the state away from pending, on
    // different threads. The atomic exchange lets just one of them win, so a connection that came
    // through is not given up here.
    if (!m_nLobConnect.compare_exchange_strong(pending, kLobNone)) return;
    // Given up: a completion that still comes for this request is stale and closed.
    if (m_pCallBackManager) m_pCallBackManager->setLobIndex(kNone);
}

bool SocketWrapper::lobConnectServed() {
    int pending = kLobPending;
    return m_nLobConnect.compare_exchange_strong(pending, kLobConnected);
}

void SocketWrapper::lobClose() {
    if (m_pCallBackManager) {
        if (CCNetInterface* c = m_pCallBackManager->getLobSocket()) c->Close();
        m_pCallBackManager->setLobIndex(kNone);
    }
}

bool SocketWrapper::lobSend(const char* text, unsigned length) {
    if (m_pCallBackManager == nullptr || text == nullptr || length == 0) return false;
    CCNetInterface* c = m_pCallBackManager->getLobSocket();
    if (c == nullptr) return false;
    std::vector<uint8_t> frame;
    if (!m_pCallBackManager->lobbyCompress().protoWrap(text, length, frame)) return false;
    // A raw send takes at most one output stream; larger frames go in pieces,
    // which the network thread keeps in order.
    const size_t piece = NET_STREAM_SIZE / 4;
    // The last piece takes the remainder: with a piece of 1000 bytes, a frame of 2500 would go as
    // 1000, 1000 and 500.
    for (size_t off = 0; off < frame.size(); off += piece) {
        size_t n = frame.size() - off < piece ? frame.size() - off : piece;
        if (!c->Send(reinterpret_cast<char*>(frame.data() + off), static_cast<unsigned>(n))) return false;
    }
    return true;
}
