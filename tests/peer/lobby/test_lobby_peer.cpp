#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "peer/lobby/LobbyCodec.h"
#include "peer/lobby/LobbyPeer.h"

namespace {

bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 10000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int ConnectTo(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const peer::Bytes& bytes) {
    size_t off = 0;
    while (off < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

// A long run keeps only the last requests and texts sent; the counts cover them all.
TEST(LobbyPeerTest, KeepsTheLastRequestsAndRepliesOnly) {
    peer::LobbyPeer lobby;
    lobby.On("echo", [](const std::string& request) { return std::vector<std::string>{request}; });
    ASSERT_TRUE(lobby.Start());
    const int fd = ConnectTo(lobby.port());
    ASSERT_GE(fd, 0);
    // The replies are read away, so the peer never waits on a full socket.
    std::atomic<bool> reading{true};
    std::thread reader([&] {
        char buf[4096];
        while (reading) {
            timeval tv{0, 20000};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            if (::recv(fd, buf, sizeof buf, 0) == 0) break;
        }
    });
    const size_t n = peer::LobbyPeer::kKept + 200;
    for (size_t i = 0; i < n; ++i) {
        const std::string text = "{\"type\":\"echo\",\"n\":" + std::to_string(i) + "}";
        ASSERT_TRUE(SendAll(fd, peer::LobbyCodec::Frame(text)));
    }
    EXPECT_TRUE(WaitFor([&] { return lobby.ReceivedCount() == n && lobby.SentCount() == n; }));
    const std::vector<std::string> received = lobby.Received();
    EXPECT_EQ(received.size(), peer::LobbyPeer::kKept);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(), "{\"type\":\"echo\",\"n\":" + std::to_string(n - 1) + "}");
    const std::vector<std::string> sent = lobby.Sent();
    EXPECT_EQ(sent.size(), peer::LobbyPeer::kKept);
    EXPECT_EQ(sent.front(), "{\"type\":\"echo\",\"n\":" + std::to_string(n - peer::LobbyPeer::kKept) + "}");
    reading = false;
    reader.join();
    ::close(fd);
    lobby.Stop();
}

// Clients that come and go leave the peer serving the next one.
TEST(LobbyPeerTest, ServesClientsAfterManyHaveGone) {
    peer::LobbyPeer lobby;
    lobby.On("echo", [](const std::string&) { return std::vector<std::string>{}; });
    ASSERT_TRUE(lobby.Start());
    for (int i = 0; i < 30; ++i) {
        const int fd = ConnectTo(lobby.port());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(SendAll(fd, peer::LobbyCodec::Frame("{\"type\":\"echo\"}")));
        ASSERT_TRUE(WaitFor([&] { return lobby.ReceivedCount() == static_cast<size_t>(i + 1); }));
        ::close(fd);
    }
    EXPECT_TRUE(WaitFor([&] { return lobby.OpenConnections() == 0; }));
    EXPECT_EQ(lobby.Connections(), 30u);
    lobby.Stop();
}

}  // namespace
