#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "net/CCMutex.h"
#include "net/CNetMsgBack.h"
#include "net/GameFrameStream.h"
#include "net/LobbyStreamBuffer.h"
#include "net/MsgCompress.h"

class CCNetInterface;
class CCProtocol;
class SocketWrapper;

// The socket framework's application callback (task thread): binds each new
// socket to its logical connection, announces the login and game connections
// with notices 100 and 101, turns binary bodies into messages and reassembles
// the lobby stream into JSON messages, all handed to MsgControl.
//
// Connection pointers and ids are shared with the main thread and guarded by
// the manager's lock; a connection's own calls lock the connection after it.
class CallBackManager : public CNetMsgBack {
public:
    // Run right after each game frame is read, before the next one is
    // deciphered: returning true with a key switches the game connection to
    // it, both ways, from the next frame on. Never log the key.
    typedef std::function<bool(const CCProtocol& message, std::string& key)> GameKeySwitch;

    explicit CallBackManager(SocketWrapper* owner);
    ~CallBackManager() override;

    void OnNetEventOpen(CCNetInterface* handle) override;
    void OnNetEventRead(CCNetInterface* handle, char* data, unsigned length) override;
    void OnNetEventClose(CCNetInterface* handle) override;
    void OnNetSockCreateBack(unsigned connectId, CCNetInterface* handle) override;

    // Connections (null until bound and again after their close) and connect ids (-1: none).
    void setLoginSocket(CCNetInterface* c);
    CCNetInterface* getLoginSocket();
    void setLobSocket(CCNetInterface* c);
    CCNetInterface* getLobSocket();
    void setGameSocket(CCNetInterface* c);
    CCNetInterface* getGameSocket();
    void setLoginIndex(unsigned id);
    unsigned getLoginIndex();
    void setLobIndex(unsigned id);
    unsigned getLobIndex();
    void setGameIndex(unsigned id);
    unsigned getGameIndex();

    // Main thread: the game connection's key for both directions, at once.
    void setGameKey(const char* keyText);
    void setGameKeySwitch(GameKeySwitch check);

    // Lobby stream (task thread; public for the tests and the fuzzer).
    void onReceiveData(const char* data, unsigned n);
    // Deflate side of the lobby connection's streams (main thread only).
    MsgCompress& lobbyCompress() { return m_lobCompress; }
    // Lobby messages dropped (bad flag, inflate or JSON, no "type").
    unsigned droppedLobbyMessages() const { return m_droppedLobby.load(); }
    // Held while a connect is requested and its id stored, so a connect that
    // completes at once on the task thread still finds its id.
    CCMutex* indexMutex() { return &m_mutex; }

    // Any thread: a frame of the connection was dropped as malformed (a body
    // whose length word overruns it, a reply too short for its record). The
    // NET_MAX_MALFORMED-th closes the connection with its usual outcome. A
    // connection no longer bound (or null) is not counted.
    void noteMalformed(const void* connection);
    // Malformed frames counted on the connection bound now (login, game, lobby).
    unsigned malformedCount(const void* connection);

private:
    void unzipDataMsg(uint8_t flag, const uint8_t* payload, unsigned length);
    void onLoginBody(CCNetInterface* handle, const char* body, unsigned n);
    // Queues a message of the connection; one past the dispatcher's bound cuts the connection off.
    void handOver(CCProtocol* p, CCNetInterface* handle, const char* conn);
    bool isFlooded(CCNetInterface* handle);
    void onGameBody(const char* body, unsigned n);
    // A binary message of a body, or null when its length word does not fit.
    static CCProtocol* makeBinary(const char* body, unsigned n);
    void closeLobby(CCNetInterface* handle);

    SocketWrapper* m_owner;
    CCMutex m_mutex;
    CCNetInterface* m_pLoginSocket = nullptr;
    CCNetInterface* m_pLobSocket = nullptr;
    CCNetInterface* m_pGameSocket = nullptr;
    unsigned m_nLoginIndex = static_cast<unsigned>(-1);
    unsigned m_nLobIndex = static_cast<unsigned>(-1);
    unsigned m_nGameIndex = static_cast<unsigned>(-1);
    // Connections cut off (flooding, malformed frames), each until its close arrives.
    std::vector<CCNetInterface*> m_cutOff;
    unsigned m_nLoginMalformed = 0;
    unsigned m_nGameMalformed = 0;
    unsigned m_nLobMalformed = 0;
    // Caller holds m_mutex.
    unsigned* malformedSlot(const void* connection);
    void cutOff(CCNetInterface* handle);
    LobbyStreamBuffer m_decodeBuf;
    MsgCompress m_lobCompress;

    // Game stream, key and switch: under their own lock, taken by the task
    // thread for a whole read and by setGameKey on the main thread.
    CCMutex m_gameMutex;
    GameFrameStream m_gameStream;
    GameKeySwitch m_keySwitch;
    CCNetInterface* m_pReadingGame = nullptr;

    std::atomic<unsigned> m_droppedLobby{0};
};
