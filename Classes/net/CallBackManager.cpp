/*
 * Ties each socket handle to one of three roles (login, game, lobby) and turns what it receives
 * into messages for MsgControl. A completed connect is matched by its connect id and bound under
 * m_mutex; reads and closes are then recognised by comparing the handle with the bound pointers.
 * Login data arrives as whole bodies, game data goes through m_gameStream, and lobby data through
 * m_decodeBuf, inflating and a JSON check. m_mutex guards pointers, ids, counters and the cut-off
 * list, while m_gameMutex guards the game stream and its key. Where both are held, m_gameMutex is
 * taken first.
 */
#include "net/CallBackManager.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstring>

#include "core/Notification.h"
#include "core/NotificationWrapper.h"
#include "core/TValPkg.h"
#include "lm/Journal.h"
#include "net/CCAutoMutex.h"
#include "net/CCNetInterface.h"
#include "net/CCProtocol.h"
#include "net/CNetModule.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "protocol/ByteCursor.h"

namespace {

// Equals the value the stored ids have before a connect is requested, so it doubles as "no id"
// here.
const unsigned kNone = static_cast<unsigned>(-1);

void notify(NotificationId id) {
    NotificationWrapper::getInstance()->sendNotification(new Notification(id, new TValPkg(0), 0));
}

void journal(const char* kind, const char* conn) { lm::Journal::instance().record(kind, {{"conn", conn}}); }

}  // namespace

CallBackManager::CallBackManager(SocketWrapper* owner) : m_owner(owner) {}

CallBackManager::~CallBackManager() = default;

// ---- accessors --------------------------------------------------------------

void CallBackManager::setLoginSocket(CCNetInterface* c) {
    CCAutoMutex lock(&m_mutex);
    m_pLoginSocket = c;
}
CCNetInterface* CallBackManager::getLoginSocket() {
    CCAutoMutex lock(&m_mutex);
    return m_pLoginSocket;
}
void CallBackManager::setLobSocket(CCNetInterface* c) {
    CCAutoMutex lock(&m_mutex);
    m_pLobSocket = c;
}
CCNetInterface* CallBackManager::getLobSocket() {
    CCAutoMutex lock(&m_mutex);
    return m_pLobSocket;
}
void CallBackManager::setGameSocket(CCNetInterface* c) {
    CCAutoMutex lock(&m_mutex);
    m_pGameSocket = c;
}
CCNetInterface* CallBackManager::getGameSocket() {
    CCAutoMutex lock(&m_mutex);
    return m_pGameSocket;
}
void CallBackManager::setLoginIndex(unsigned id) {
    CCAutoMutex lock(&m_mutex);
    m_nLoginIndex = id;
}
unsigned CallBackManager::getLoginIndex() {
    CCAutoMutex lock(&m_mutex);
    return m_nLoginIndex;
}
void CallBackManager::setLobIndex(unsigned id) {
    CCAutoMutex lock(&m_mutex);
    m_nLobIndex = id;
}
unsigned CallBackManager::getLobIndex() {
    CCAutoMutex lock(&m_mutex);
    return m_nLobIndex;
}
void CallBackManager::setGameIndex(unsigned id) {
    CCAutoMutex lock(&m_mutex);
    m_nGameIndex = id;
}
unsigned CallBackManager::getGameIndex() {
    CCAutoMutex lock(&m_mutex);
    return m_nGameIndex;
}

// ---- connection events (task thread) --------------------------------------

void CallBackManager::OnNetSockCreateBack(unsigned connectId, CCNetInterface* handle) {
    // Ids not yet set also hold kNone, so a completion carrying that value would match the lobby
    // index in the first comparison below.
    if (handle == nullptr || connectId == kNone) return;
    enum { NONE, LOGIN, GAME, LOBBY } which = NONE;
    CCNetInterface* superseded = nullptr;
    {
        CCAutoMutex lock(&m_mutex);
        if (connectId == m_nLobIndex) {
            // First of all: no lobby byte may be cut as a binary frame.
            handle->SetTranModle(TRAN_RAW);
            // When the owner no longer wants the lobby, which stays NONE: the new handle is closed
            // at the end and a lobby bound earlier is left alone.
            if (m_owner->lobConnectServed()) {
                superseded = m_pLobSocket;
                m_pLobSocket = handle;
                // The count and the buffered bytes belong to the previous connection. A half frame
                // left from it would be joined to the first bytes of the new one and spoil the
                // framing.
                m_nLobMalformed = 0;
                m_decodeBuf.clear();
                which = LOBBY;
            }
        } else if (connectId == m_nGameIndex) {
            // Read raw and cut here, so the key can switch between two frames.
            handle->SetTranModle(TRAN_RAW);
            superseded = m_pGameSocket;
            m_pGameSocket = handle;
            m_nGameMalformed = 0;
            which = GAME;
        } else if (connectId == m_nLoginIndex) {
            // The framework cuts the frames of this connection, so OnNetEventRead can pass each
            // read straight to onLoginBody as one body.
            handle->SetTranModle(TRAN_FRAME);
            superseded = m_pLoginSocket;
            m_pLoginSocket = handle;
            m_nLoginMalformed = 0;
            which = LOGIN;
        }
    }
    // The old handle is closed only after its replacement is bound and m_mutex is released. Its
    // close event then matches no bound pointer, so it neither marks the new connection as down
    // nor sends a closed notice. The same handle reported twice must not be closed.
    if (superseded == handle) superseded = nullptr;
    if (superseded) superseded->Close();
    switch (which) {
        case LOGIN:
            // The flag is set before the notice goes out, so whoever receives the notice already
            // finds the connection marked as up.
            m_owner->setLogConnected(true);
            journal("connect", "login");
            notify(NOTIFY_LOGIN_CONNECTED);
            break;
        case GAME: {
            {
                // m_mutex is already released here. A read takes m_gameMutex and then m_mutex
                // inside onGameBody, so taking them the other way round could deadlock. The stream
                // goes back to the built-in key before the game is announced as connected.
                CCAutoMutex lock(&m_gameMutex);
                char key[NET_KEY_SIZE] = {};
                CNetModule::getSingleton().GetBuiltinKey(key, sizeof(key));
                m_gameStream.reset(key);
                std::memset(key, 0, sizeof(key));
            }
            m_owner->setGameConnected(true);
            journal("connect", "game");
            notify(NOTIFY_GAME_CONNECTED);
            break;
        }
        case LOBBY:
            journal("connect", "lobby");
            break;
        case NONE:
            // A stale completion (given up, or superseded by a newer request): not leaked.
            handle->Close();
            break;
    }
}

// Nothing to bind yet: the connect id needed to tell the roles apart comes only with
// OnNetSockCreateBack.
void CallBackManager::OnNetEventOpen(CCNetInterface* /*handle*/) {}

// Unbinds the handle and, for login and game, queues a closed notice under the connect id that was
// current. The ids are copied under the lock and the notices dispatched after it. A superseded or
// never bound handle matches no role, so conn stays null and it leaves without a journal entry or
// notice.
void CallBackManager::OnNetEventClose(CCNetInterface* handle) {
    if (handle == nullptr) return;
    const char* conn = nullptr;
    unsigned loginId = kNone;
    unsigned gameId = kNone;
    {
        CCAutoMutex lock(&m_mutex);
        if (handle == m_pLoginSocket) {
            m_pLoginSocket = nullptr;
            m_owner->setLogConnected(false);
            loginId = m_nLoginIndex;
            conn = "login";
        } else if (handle == m_pGameSocket) {
            m_pGameSocket = nullptr;
            m_owner->setGameConnected(false);
            gameId = m_nGameIndex;
            conn = "game";
        } else if (handle == m_pLobSocket) {
            m_pLobSocket = nullptr;
            m_decodeBuf.clear();
            m_owner->setLobConnect(SocketWrapper::kLobNone);
            conn = "lobby";
        }
    }
    if (conn) journal("close", conn);
    {
        CCAutoMutex lock(&m_mutex);
        // Entries are compared by address, so one left behind would silence a later connection
        // that happened to get the same address.
        m_cutOff.erase(std::remove(m_cutOff.begin(), m_cutOff.end(), handle), m_cutOff.end());
    }
    // The login screen and the game learn of it after the replies that came first.
    if (loginId != kNone)
        MsgControl::getInstance()->dispatchProtocol(
            new CCProtocol(CCProtocol::kBinary, loginId, SocketWrapper::kLoginClosedNotice, nullptr, 0));
    if (gameId != kNone)
        MsgControl::getInstance()->dispatchProtocol(
            new CCProtocol(CCProtocol::kBinary, gameId, SocketWrapper::kGameClosedNotice, nullptr, 0));
}

void CallBackManager::OnNetEventRead(CCNetInterface* handle, char* data, unsigned length) {
    if (handle == nullptr || data == nullptr) return;
    bool login, game, lobby;
    {
        CCAutoMutex lock(&m_mutex);
        // Cut off: what it still sends before the close is not handled.
        if (std::find(m_cutOff.begin(), m_cutOff.end(), handle) != m_cutOff.end()) return;
        // The role is settled under the lock but acted on after it, because the handlers below
        // take m_mutex themselves. A handle bound to no role leaves all three false and its data
        // is ignored.
        login = handle == m_pLoginSocket;
        game = handle == m_pGameSocket;
        lobby = handle == m_pLobSocket;
    }
    if (login) {
        onLoginBody(handle, data, length);
    } else if (game) {
        bool ok;
        {
            CCAutoMutex lock(&m_gameMutex);
            // onGameBody gets only the bytes, so the handle reaches it through this member. It is
            // set just for the duration of feed, under m_gameMutex.
            m_pReadingGame = handle;
            ok = m_gameStream.feed(data, length, [this](const char* body, unsigned n) { onGameBody(body, n); });
            m_pReadingGame = nullptr;
        }
        if (!ok) handle->Close();
    } else if (lobby) {
        onReceiveData(data, length);
    }
}

// ---- binary bodies ----------------------------------------------------------

CCProtocol* CallBackManager::makeBinary(const char* body, unsigned n) {
    ByteCursor cur(body, n);
    uint32_t type = 0, command = 0, length = 0;
    if (!cur.readU32(type) || !cur.readU32(command) || !cur.readU32(length) || !cur.has(length)) return nullptr;
    return new CCProtocol(CCProtocol::kBinary, type, command, body + NET_BODY_HEAD_SIZE, length);
}

void CallBackManager::handOver(CCProtocol* p, CCNetInterface* handle, const char* conn) {
    // Set before dispatching, since the message is out of this method's hands afterwards and is
    // not touched again, even when dispatch fails.
    p->setSource(handle);
    if (MsgControl::getInstance()->dispatchProtocol(p)) return;
    // Faster than the dispatcher's pace, past a bound no real burst reaches: a
    // misbehaving server. Its queued messages are gone; the connection closes
    // with its usual outcome.
    {
        CCAutoMutex lock(&m_mutex);
        cutOff(handle);
    }
    journal("flood", conn);
    if (handle) handle->Close();
}

// Adds a handle at most once and ignores null. From then on OnNetEventRead drops its data until
// the close event removes the entry.
void CallBackManager::cutOff(CCNetInterface* handle) {
    if (handle && std::find(m_cutOff.begin(), m_cutOff.end(), handle) == m_cutOff.end()) m_cutOff.push_back(handle);
}

bool CallBackManager::isFlooded(CCNetInterface* handle) {
    CCAutoMutex lock(&m_mutex);
    return handle && std::find(m_cutOff.begin(), m_cutOff.end(), handle) != m_cutOff.end();
}

unsigned* CallBackManager::malformedSlot(const void* connection) {
    // Needed before the comparisons: unbound roles are null too, so a null argument would be
    // counted against whichever role is not connected.
    if (connection == nullptr) return nullptr;
    if (connection == m_pLoginSocket) return &m_nLoginMalformed;
    if (connection == m_pGameSocket) return &m_nGameMalformed;
    if (connection == m_pLobSocket) return &m_nLobMalformed;
    return nullptr;
}

unsigned CallBackManager::malformedCount(const void* connection) {
    CCAutoMutex lock(&m_mutex);
    unsigned* slot = malformedSlot(connection);
    return slot ? *slot : 0;
}

// The argument is only compared with the bound pointers; the pointer to close comes from the
// matching member.
void CallBackManager::noteMalformed(const void* connection) {
    CCNetInterface* handle = nullptr;
    const char* conn = nullptr;
    {
        CCAutoMutex lock(&m_mutex);
        unsigned* slot = malformedSlot(connection);
        // The test is for equality, so the connection is cut and closed once. With a limit of 3,
        // counts 1 and 2 return here, 3 goes on to the close, and a later 4 returns again.
        if (slot == nullptr || ++*slot != NET_MAX_MALFORMED) return;
        handle = connection == m_pLoginSocket  ? m_pLoginSocket
                 : connection == m_pGameSocket ? m_pGameSocket
                                               : m_pLobSocket;
        conn = handle == m_pLoginSocket ? "login" : handle == m_pGameSocket ? "game" : "lobby";
        cutOff(handle);
    }
    // A real server sends none: this one cannot be trusted any more.
    journal("malformed", conn);
    handle->Close();
}

void CallBackManager::onLoginBody(CCNetInterface* handle, const char* body, unsigned n) {
    CCProtocol* p = makeBinary(body, n);
    if (p == nullptr) {
        noteMalformed(handle);
        return;
    }
    lm::Journal::instance().record("recv", {{"conn", "login"}, {"cmd", p->getCommand()}});
    handOver(p, handle, "login");
}

void CallBackManager::onGameBody(const char* body, unsigned n) {
    // Runs under m_gameMutex, between two frames of the stream.
    if (isFlooded(m_pReadingGame)) return;
    CCProtocol* p = makeBinary(body, n);
    if (p == nullptr) {
        noteMalformed(m_pReadingGame);
        return;
    }
    lm::Journal::instance().record("recv", {{"conn", "game"}, {"cmd", p->getCommand()}});
    // Noted as soon as the frame is read, without waiting for the dispatcher to deliver the
    // message.
    if (p->getCommand() == SocketWrapper::kGameHeartCommand) m_owner->noteGameHeartAnswer();
    if (m_keySwitch) {
        std::string key;
        // Must run before handOver, which gives the message away, and before returning to feed, so
        // that the next frame is read with the new key. The stream and the handle each hold a key,
        // and both have to change together.
        if (m_keySwitch(*p, key)) {
            m_gameStream.setKey(key.c_str());
            if (m_pReadingGame) m_pReadingGame->SetKey(key.c_str());
        }
        key.assign(key.size(), '\0');
    }
    handOver(p, m_pReadingGame, "game");
}

void CallBackManager::setGameKey(const char* keyText) {
    // Fetched before m_gameMutex is taken, so m_mutex is not held while waiting for a read to
    // finish. Without a bound game socket only the stream's key changes, and the next game connect
    // starts again from the built-in key.
    CCNetInterface* game = getGameSocket();
    CCAutoMutex lock(&m_gameMutex);
    m_gameStream.setKey(keyText);
    if (game) game->SetKey(keyText);
}

void CallBackManager::setGameKeySwitch(GameKeySwitch check) {
    CCAutoMutex lock(&m_gameMutex);
    m_keySwitch = std::move(check);
}

// ---- lobby stream -----------------------------------------------------------

void CallBackManager::closeLobby(CCNetInterface* handle) {
    m_decodeBuf.clear();
    if (handle) handle->Close();
}

// Feeds a chunk of any size through the buffer: append takes what it can, every complete frame is
// handled and consumed, and the freed room serves the rest of the chunk. An incomplete frame stays
// buffered for the next call.
void CallBackManager::onReceiveData(const char* data, unsigned n) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(data);
    size_t left = p ? n : 0;
    while (left > 0) {
        size_t took = m_decodeBuf.append(p, left);
        p += took;
        left -= took;
        size_t before = m_decodeBuf.held();
        for (;;) {
            LobbyStreamBuffer::Frame frame;
            LobbyStreamBuffer::Result r = m_decodeBuf.next(frame);
            if (r == LobbyStreamBuffer::kNeedMore) break;
            if (r == LobbyStreamBuffer::kTooLarge) {
                // A frame that can never fit: the stream cannot be trusted any more.
                closeLobby(getLobSocket());
                return;
            }
            unzipDataMsg(frame.flag, frame.payload, frame.length);
            m_decodeBuf.consume();
        }
        // Stops an endless loop: nothing was taken and parsing freed nothing. If 100 bytes are
        // held and append takes 0, a consumed frame bringing that to 60 lets the loop go on, while
        // a count still at 100 closes the lobby.
        if (left > 0 && took == 0 && m_decodeBuf.held() >= before) {
            closeLobby(getLobSocket());
            return;
        }
    }
}

void CallBackManager::unzipDataMsg(uint8_t flag, const uint8_t* payload, unsigned length) {
    std::string text;
    if (!m_lobCompress.extract(flag, payload, length, text)) {
        ++m_droppedLobby;
        noteMalformed(getLobSocket());
        return;
    }
    // text is zero-terminated by std::string; the parser is told its length too.
    cJSON* root = cJSON_ParseWithLength(text.c_str(), text.size());
    // A failed parse gives a null root; cJSON_IsString and cJSON_Delete both accept null, so bad
    // JSON and a missing "type" share the exit below.
    const cJSON* type = root ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
    if (!cJSON_IsString(type) || type->valuestring == nullptr) {
        cJSON_Delete(root);
        ++m_droppedLobby;
        noteMalformed(getLobSocket());
        return;
    }
    // Copied before the tree is deleted, because valuestring belongs to it. The message carries
    // the whole JSON text, which its receiver parses again.
    std::string key = type->valuestring;
    cJSON_Delete(root);
    lm::Journal::instance().record("recv", {{"conn", "lobby"}, {"type", key}});
    CCNetInterface* lobby = getLobSocket();
    // One chunk may hold several frames, and OnNetEventRead checked the cut-off list only once for
    // all of them. Frames after the one that cut the lobby off are stopped here.
    if (isFlooded(lobby)) return;
    handOver(new CCProtocol(CCProtocol::kJson, key, text.data(), static_cast<unsigned>(text.size())), lobby, "lobby");
}
