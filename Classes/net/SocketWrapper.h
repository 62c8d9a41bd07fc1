#pragma once

#include <atomic>
#include <deque>
#include <string>

#include "lm/Node.h"
#include "net/CallBackManager.h"

// What the game connection carries.
enum GAME_CONNECT_TYPE { GAME_CONNECT_DRAVO = 0, GAME_CONNECT_WRC = 1 };

// The three logical connections: login and game (binary frames) and lobby
// (gzip-compressed JSON frames), the lobby send queue with its heartbeat, and
// the game connection's cipher key. Main thread, except where noted; the
// flags and the lobby state are shared with the task thread and atomic.
class SocketWrapper : public lm::Node {
public:
    enum LobbyState { kLobNone = 0, kLobPending = 1, kLobConnected = 2 };
    static constexpr float kLobConnectTimeout = 10.0f;
    static constexpr double kHeartBeatInterval = 600.0;  // "more than 599 s", in whole seconds
    // Local notice in the binary queue when the login connection closes: behind
    // the replies that came before the close, its type word the connect id.
    static constexpr unsigned kLoginClosedNotice = 0x80000100u;
    // The same for the game connection, its type word the game connect id.
    static constexpr unsigned kGameClosedNotice = 0x80000101u;

    static SocketWrapper* getInstance();
    static SocketWrapper* peekInstance();
    static void desInstance();

    // Starts the socket framework with the built-in key of the configuration.
    void initialization();
    // Stops the framework (joins its threads, closes every socket).
    void deinitialization();
    void startSendTimer();
    void stopSendTimer();
    void sendMsgQueue(float dt);
    void lobHeartBeat();

    // Login connection.
    void logConnect();
    bool logSendMessage(unsigned type, unsigned command, const char* data, unsigned length);
    void logClose();

    // Game connection. Sends only while it is up; a request made while it is
    // down is dropped and false returned.
    void gameConnect(GAME_CONNECT_TYPE type);
    bool gameSendMsg(unsigned type, unsigned command, const char* data, unsigned length);
    // The session key for both directions, from now on.
    void setGameKey(const char* keyText);
    // A check run on the task thread right after each game frame is read: when
    // it asks for a key, the next frame (already in the same read or not) is
    // deciphered with it and requests go out under it. The table and hall
    // message layers set it before their login; null clears it.
    void setGameKeySwitch(CallBackManager::GameKeySwitch check);
    void gameClose();
    // The message is the close notice of the game connection asked for last
    // (not of one given up by gameClose): what the table and hall watch for.
    static bool isGameClosedNotice(const lm::Object* message);

    // Lobby connection: texts queue until it is up and go out one per tick.
    void lobSendMessage(const std::string& text);
    void lobConnect();
    void connectOutTime(float dt);
    void lobClose();
    bool lobSend(const char* text, unsigned length);

    bool isLogConnected() const { return m_bLogConnected.load(); }
    void setLogConnected(bool v) { m_bLogConnected.store(v); }
    bool isGameConnected() const { return m_bGameConnected.load(); }
    void setGameConnected(bool v) { m_bGameConnected.store(v); }
    virtual int getLobConnect() const { return m_nLobConnect.load(); }
    virtual void setLobConnect(int state) { m_nLobConnect.store(state); }
    virtual int getGameConnectType() const { return m_nGameConnectType.load(); }
    virtual void setGameConnectType(int type) { m_nGameConnectType.store(type); }

    // Answers to the keep-alive (command 100) read on the game connection so
    // far, counted on the task thread as they arrive, however long the
    // dispatcher's queue in front of them.
    static constexpr unsigned kGameHeartCommand = 100;
    unsigned gameHeartAnswers() const { return m_nGameHeartAnswers.load(); }
    void noteGameHeartAnswer() { ++m_nGameHeartAnswers; }

    // False when the network threads could not be started: nothing will connect.
    bool isNetRunning() const { return m_bNetRunning.load(); }

    // Task thread: the lobby connect came through (pending -> connected);
    // false when it was given up meanwhile.
    bool lobConnectServed();
    CallBackManager* getCallBackManager() { return m_pCallBackManager; }
    // Main thread: the message was dropped as malformed; counts against the
    // connection it came from (see CallBackManager::noteMalformed).
    void noteMalformed(const CCProtocol& message);
    size_t queuedLobbyTexts() const { return m_lobQueue.size(); }
    const std::deque<std::string>& queuedLobbyTextList() const { return m_lobQueue; }

    ~SocketWrapper() override;

private:
    SocketWrapper() = default;
    // A connect request to host:port; the name lookup only in production.
    static int requestConnect(const std::string& host, int port, TranModel mode);
    void sendHeartBeat();

    CallBackManager* m_pCallBackManager = nullptr;
    std::deque<std::string> m_lobQueue;
    std::atomic<bool> m_bLogConnected{false};
    std::atomic<bool> m_bGameConnected{false};
    std::atomic<int> m_nLobConnect{kLobNone};
    std::atomic<int> m_nGameConnectType{GAME_CONNECT_DRAVO};
    double m_lastHeartBeat = 0;  // on the send timer's clock
    bool m_bHeartBeatSent = false;
    std::atomic<bool> m_bNetRunning{false};
    std::atomic<unsigned> m_nGameHeartAnswers{0};
    double m_clock = 0;  // seconds the send timer has run
};
