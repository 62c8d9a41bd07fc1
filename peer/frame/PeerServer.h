#pragma once

#include <memory>
#include <string>

#include "peer/frame/PeerConnection.h"

namespace peer {

// A TCP listener on 127.0.0.1 with a port the kernel picks, so that tests
// never collide. Connections are taken one at a time with Accept.
class PeerServer {
public:
    explicit PeerServer(std::string keyText = std::string());
    ~PeerServer();
    PeerServer(const PeerServer&) = delete;
    PeerServer& operator=(const PeerServer&) = delete;

    // Listens; false when no socket could be bound. A port of 1024 or lower
    // (which the client refuses) is given back and another one taken.
    bool Start();
    void Stop();
    unsigned short port() const { return m_port; }
    bool IsListening() const { return m_fd >= 0; }
    // The key new connections start with.
    void SetKey(const std::string& keyText) { m_key = keyText; }
    const std::string& Key() const { return m_key; }

    // The next client, or null on time-out.
    std::unique_ptr<PeerConnection> Accept(int timeoutMs = 3000);

private:
    int m_fd = -1;
    unsigned short m_port = 0;
    std::string m_key;
};

}  // namespace peer
