#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "peer/LobbyCodec.h"
#include "peer/PeerServer.h"

namespace peer {

// A running lobby server: accepts clients on its own thread, reads their
// lobby frames and answers each JSON request with the replies scripted for
// its "type" (compressed, one frame each). The heartbeat is not JSON and gets
// no reply; every text received is kept for the test to read.
class LobbyPeer {
public:
    // The texts to send back for one request (empty: no reply).
    using Script = std::function<std::vector<std::string>(const std::string& request)>;

    LobbyPeer();
    ~LobbyPeer();
    LobbyPeer(const LobbyPeer&) = delete;
    LobbyPeer& operator=(const LobbyPeer&) = delete;

    // Register before Start.
    void On(const std::string& type, Script script);
    bool Start();
    void Stop();
    unsigned short port() const { return m_server.port(); }

    std::vector<std::string> Received() const;
    size_t Connections() const { return m_nConnections; }

    // The "type" of a JSON text, "" when it is not JSON or has none.
    static std::string TypeOf(const std::string& text);

private:
    void AcceptLoop();
    void Serve(std::shared_ptr<PeerConnection> connection);

    PeerServer m_server;
    std::map<std::string, Script> m_scripts;
    std::atomic<bool> m_bStop{false};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_threads;
    std::vector<std::string> m_received;
    std::atomic<size_t> m_nConnections{0};
};

}  // namespace peer
