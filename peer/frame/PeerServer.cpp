/*
 * Opens a loopback listener on a port the kernel picks and turns each accepted client into a
 * PeerConnection, which then owns and closes that socket. Start must succeed before Accept can
 * return a client.
 */
#include "peer/frame/PeerServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace peer {

PeerServer::PeerServer(std::string keyText) : m_key(std::move(keyText)) {}

PeerServer::~PeerServer() { Stop(); }

bool PeerServer::Start() {
    if (m_fd >= 0) return true;
    std::vector<int> low;  // held until a usable port is found, then released
    bool ok = false;
    for (int attempt = 0; attempt < 16 && !ok; ++attempt) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) break;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof(addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(fd);
            break;
        }
        unsigned short port = ntohs(addr.sin_port);
        if (port <= 1024) {
            // Kept bound so that the kernel cannot pick this same low port again on the next
            // attempt.
            low.push_back(fd);
            continue;
        }
        if (::listen(fd, 16) != 0) {
            ::close(fd);
            break;
        }
        m_fd = fd;
        m_port = port;
        ok = true;
    }
    for (int fd : low) ::close(fd);
    return ok;
}

void PeerServer::Stop() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

std::unique_ptr<PeerConnection> PeerServer::Accept(int timeoutMs) {
    if (m_fd < 0) return nullptr;
    // Waiting in poll first bounds the wait; accept alone would block until a client came.
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return nullptr;
    int fd = ::accept(m_fd, nullptr, nullptr);
    if (fd < 0) return nullptr;
    // TCP_NODELAY sends small writes at once; otherwise the kernel could join the separate pieces
    // of SendSplit into one segment.
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return std::make_unique<PeerConnection>(fd, m_key);
}

}  // namespace peer
