#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peer/frame/PeerServer.h"
#include "peer/lobby/LobbyCodec.h"

namespace peer {

// A running lobby server: accepts clients on its own thread, reads their
// lobby frames and answers each JSON request with the replies scripted for
// its "type" (compressed, one frame each), or, when none is scripted, with the
// server's own record of its reply (LobbyReplies). Every request is first
// checked as the server checks it (LobbyRequests: the session the login
// issued, the user's id, the keys in order); one that fails gets the server's
// failure record instead ("AuthFailRsp" for a session that is not the one
// issued, its reply type with "succ" 1 for a bad layout) and is kept as a
// problem, which the tests and the host fail on. The heartbeat is not JSON and
// gets no reply; every text received is kept for the test to read. It can push
// any message to the clients connected.
class LobbyPeer {
public:
    // The texts to send back for one request (empty: no reply).
    using Script = std::function<std::vector<std::string>(const std::string& request)>;

    LobbyPeer();
    ~LobbyPeer();
    LobbyPeer(const LobbyPeer&) = delete;
    LobbyPeer& operator=(const LobbyPeer&) = delete;

    // The session the login side issued and its user: false while none is.
    struct Session {
        std::string sid;
        uint32_t uid = 0;
    };
    using SessionSource = std::function<bool(Session&)>;
    // Register before Start. Without a source, or before it has one, every request is refused.
    void SetSessions(SessionSource source);
    void ExpectSession(const std::string& sid, uint32_t uid);

    // Register before Start. A script that returns nothing (or none) silences the type.
    void On(const std::string& type, Script script);
    bool Start();
    void Stop();
    unsigned short port() const { return m_server.port(); }

    // Sends the text as one frame to every client connected; how many got it.
    size_t Push(const std::string& text);
    // Pushes the server's own record of a message type (LobbyReplies::Record).
    size_t PushType(const std::string& type);
    // Clients connected and not closed.
    size_t OpenConnections() const;

    // The last kKept requests received and texts sent (replies and pushes, in
    // order), so a long run stays flat; the counts cover the whole run.
    static constexpr size_t kKept = 512;
    std::vector<std::string> Received() const;
    size_t ReceivedCount() const;
    std::vector<std::string> Sent() const;
    size_t SentCount() const;
    size_t Connections() const { return m_nConnections; }

    // Requests that failed the server's check, in order (the last kKept; the count covers all).
    std::vector<std::string> Problems() const;
    size_t ProblemCount() const;

    // The "type" of a JSON text, "" when it is not JSON or has none.
    static std::string TypeOf(const std::string& text);

private:
    void AcceptLoop();
    void Serve(std::shared_ptr<PeerConnection> connection, std::shared_ptr<std::atomic<bool>> done);
    bool Send(PeerConnection& connection, const std::string& text);
    std::vector<std::shared_ptr<PeerConnection>> Live() const;
    // The replies to one text received: checked first, then scripted or the server's own.
    std::vector<std::string> Answer(const std::string& text);
    void Problem(const std::string& what);

    PeerServer m_server;
    std::map<std::string, Script> m_scripts;
    SessionSource m_issued;
    std::deque<std::string> m_problems;
    size_t m_problemCount = 0;
    std::atomic<bool> m_bStop{false};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex;
    // One per client; those whose client has gone are joined at the next accept.
    struct Client {
        std::shared_ptr<std::atomic<bool>> done;
        std::thread thread;
    };
    void ReapFinished();
    std::vector<Client> m_sessions;
    std::deque<std::string> m_received;
    size_t m_receivedCount = 0;
    std::deque<std::string> m_sent;
    size_t m_sentCount = 0;
    std::vector<std::weak_ptr<PeerConnection>> m_connections;
    // One frame at a time on a connection: replies and pushes come from different threads.
    mutable std::mutex m_sendMutex;
    std::atomic<size_t> m_nConnections{0};
};

}  // namespace peer
