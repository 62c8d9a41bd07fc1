/*
 * Runs a LobbyPeer on a loopback port and talks to it over real sockets as one or more clients.
 * SendAll writes a framed request, ReadText reads one framed reply back as text, and WaitFor polls
 * the peer's counters, which change on its own time. The session has to be set with ExpectSession
 * before requests that carry it are sent, and each test closes its sockets and then stops the
 * peer.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "peer/lobby/LobbyCodec.h"
#include "peer/lobby/LobbyPeer.h"

namespace {

// Polls every 2 ms and tests the condition before the deadline, so one that already holds succeeds
// even with no time left. Returns false once the time is up.
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 10000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Returns a connected descriptor that the caller has to close, or -1 with nothing left open.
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
        // send may take just a part of the bytes, so the loop goes on from off. MSG_NOSIGNAL turns
        // a connection closed by the peer into an error return; without it SIGPIPE could end the
        // whole test program.
        const ssize_t n = ::send(fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

const char kSid[] = "0123456789abcdef0123456789abcdef";

// A paged request of the session above, told apart by its ranking id.
std::string TopList(int topId) {
    // The order of the keys matters: sid first, then pageSize, pageNo and type, then the request's
    // own topId.
    return std::string("{\"sid\":\"") + kSid +
           "\",\"pageSize\":0,\"pageNo\":0,\"type\":\"getTopListReq\",\"topId\":" + std::to_string(topId) + "}";
}

// Reads one lobby frame's text from the socket: 8-byte marker, flag, big-endian length, payload.
std::string ReadText(int fd) {
    // After five seconds without data recv fails and the text comes back empty, so a reply that
    // never comes fails the test and does not hang it.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // Collects exactly n bytes over as many recv calls as it takes. A close, an error or a timeout
    // gives an empty buffer, even when some bytes had arrived.
    auto readN = [fd](size_t n) {
        peer::Bytes b(n);
        size_t off = 0;
        while (off < n) {
            const ssize_t got = ::recv(fd, b.data() + off, n - off, 0);
            if (got <= 0) return peer::Bytes();
            off += static_cast<size_t>(got);
        }
        return b;
    };
    const peer::Bytes head = readN(peer::LobbyCodec::HEAD_SIZE);
    if (head.size() != peer::LobbyCodec::HEAD_SIZE) return "";
    // The most significant byte comes first: 0, 0, 1, 2 gives 258. Each byte is widened before the
    // shift so that the top one does not land in a sign bit.
    const uint32_t length =
        (uint32_t(head[9]) << 24) | (uint32_t(head[10]) << 16) | (uint32_t(head[11]) << 8) | head[12];
    const peer::Bytes payload = readN(length);
    std::string text;
    // Flag 1 marks a gzip payload; with other values the bytes are taken as the text itself.
    if (head[8] == 1) {
        if (!peer::LobbyCodec::Gunzip(payload, text)) return "";
    } else {
        text.assign(payload.begin(), payload.end());
    }
    return text;
}

// A long run keeps only the last requests and texts sent; the counts cover them all.
TEST(LobbyPeerTest, KeepsTheLastRequestsAndRepliesOnly) {
    peer::LobbyPeer lobby;
    lobby.ExpectSession(kSid, 42);
    // The handler answers with the request itself, so sent texts can be compared with the same
    // TopList strings as received ones.
    lobby.On("getTopListReq", [](const std::string& request) { return std::vector<std::string>{request}; });
    ASSERT_TRUE(lobby.Start());
    const int fd = ConnectTo(lobby.port());
    ASSERT_GE(fd, 0);
    // The replies are read away, so the peer never waits on a full socket.
    std::atomic<bool> reading{true};
    std::thread reader([&] {
        char buf[4096];
        while (reading) {
            // The 20 ms timeout brings the thread back to look at the reading flag. A timed-out
            // recv returns -1 and the loop goes on; 0 means the peer has closed.
            timeval tv{0, 20000};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            if (::recv(fd, buf, sizeof buf, 0) == 0) break;
        }
    });
    const size_t n = peer::LobbyPeer::kKept + 200;
    for (size_t i = 0; i < n; ++i) {
        const std::string text = TopList(static_cast<int>(i));
        ASSERT_TRUE(SendAll(fd, peer::LobbyCodec::Frame(text)));
    }
    // Both counts have to reach n before the lists are compared, or the last requests might still
    // be on their way.
    EXPECT_TRUE(WaitFor([&] { return lobby.ReceivedCount() == n && lobby.SentCount() == n; }));
    const std::vector<std::string> received = lobby.Received();
    EXPECT_EQ(received.size(), peer::LobbyPeer::kKept);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(), TopList(static_cast<int>(n - 1)));
    const std::vector<std::string> sent = lobby.Sent();
    EXPECT_EQ(sent.size(), peer::LobbyPeer::kKept);
    // With 200 more than kKept sent, numbers 0 to 199 are gone and the oldest text kept is number
    // 200.
    EXPECT_EQ(sent.front(), TopList(static_cast<int>(n - peer::LobbyPeer::kKept)));
    EXPECT_TRUE(lobby.Problems().empty());
    // The flag has to be cleared before join, which would otherwise wait on a loop with no end.
    // The socket is closed after that, when no thread reads from it.
    reading = false;
    reader.join();
    ::close(fd);
    lobby.Stop();
}

// A request in another session is refused with the server's failure record and kept as a
// problem; the next one in the issued session is answered as usual.
TEST(LobbyPeerTest, RefusesARequestOfAnotherSessionAndKeepsItAsAProblem) {
    peer::LobbyPeer lobby;
    lobby.ExpectSession(kSid, 42);
    ASSERT_TRUE(lobby.Start());
    const int fd = ConnectTo(lobby.port());
    ASSERT_GE(fd, 0);
    // The user's id is right here and the sid is wrong; the next request turns that round.
    ASSERT_TRUE(SendAll(fd, peer::LobbyCodec::Frame(R"({"sid":"another","type":"getQuitMsgReq","uid":42})")));
    EXPECT_EQ(ReadText(fd), R"({"type":"AuthFailRsp","succ":1,"emsg":"session not valid"})");
    // Waits for the count, so it does not matter whether the reply or the note of the problem
    // comes first.
    ASSERT_TRUE(WaitFor([&] { return lobby.ProblemCount() == 1; }));
    EXPECT_NE(lobby.Problems()[0].find("not the session the login issued"), std::string::npos);
    // The user's id is part of the session.
    ASSERT_TRUE(SendAll(
        fd, peer::LobbyCodec::Frame(std::string(R"({"sid":")") + kSid + R"(","type":"getQuitMsgReq","uid":43})")));
    EXPECT_EQ(ReadText(fd), R"({"type":"AuthFailRsp","succ":1,"emsg":"session not valid"})");
    // A bad layout in the right session gets its reply type with a failure.
    ASSERT_TRUE(SendAll(fd, peer::LobbyCodec::Frame(std::string(R"({"sid":")") + kSid +
                                                    R"(","type":"buyGoldPackageReq","packId":"4"})")));
    EXPECT_EQ(ReadText(fd), R"({"type":"buyGoldPackageRsp","succ":1,"emsg":"bad request"})");
    ASSERT_TRUE(SendAll(
        fd, peer::LobbyCodec::Frame(std::string(R"({"sid":")") + kSid + R"(","type":"getQuitMsgReq","uid":42})")));
    // The same socket is used for all four requests, so this answer also shows that a refusal
    // leaves the connection open. The three refused ones make up the count below.
    EXPECT_EQ(peer::LobbyPeer::TypeOf(ReadText(fd)), "getQuitMsgRsp");
    EXPECT_EQ(lobby.ProblemCount(), 3u);
    ::close(fd);
    lobby.Stop();
}

// Clients that come and go leave the peer serving the next one.
TEST(LobbyPeerTest, ServesClientsAfterManyHaveGone) {
    peer::LobbyPeer lobby;
    // No reply is sent for this type, so the count of received requests is what shows that a frame
    // was read.
    lobby.On("echo", [](const std::string&) { return std::vector<std::string>{}; });
    ASSERT_TRUE(lobby.Start());
    for (int i = 0; i < 30; ++i) {
        const int fd = ConnectTo(lobby.port());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(SendAll(fd, peer::LobbyCodec::Frame("{\"type\":\"echo\"}")));
        // Waiting before the close makes sure that each client's request was read while it was
        // still connected.
        ASSERT_TRUE(WaitFor([&] { return lobby.ReceivedCount() == static_cast<size_t>(i + 1); }));
        ::close(fd);
    }
    // OpenConnections falls back to zero as clients go, while Connections keeps the total of 30.
    EXPECT_TRUE(WaitFor([&] { return lobby.OpenConnections() == 0; }));
    EXPECT_EQ(lobby.Connections(), 30u);
    lobby.Stop();
}

}  // namespace

namespace {

// A paid loudspeaker line: the sender gets the gold left, then every client the push.
TEST(LobbyPeerTest, ALoudspeakerLineIsAnsweredThenPushedToEveryClient) {
    peer::LobbyPeer lobby;
    lobby.ExpectSession(kSid, 42);
    ASSERT_TRUE(lobby.Start());
    const int sender = ConnectTo(lobby.port());
    const int other = ConnectTo(lobby.port());
    ASSERT_GE(sender, 0);
    ASSERT_GE(other, 0);
    // connect can return before the peer has taken the connection in. Without this wait the push
    // could go out while the second client is not yet counted.
    ASSERT_TRUE(WaitFor([&] { return lobby.OpenConnections() == 2; }));
    ASSERT_TRUE(SendAll(sender, peer::LobbyCodec::Frame(std::string(R"({"sid":")") + kSid +
                                                        R"(","type":"SendSpeakerMessageReq",)"
                                                        R"("content":"hello all","paid":1})")));
    const std::string reply = ReadText(sender);
    EXPECT_NE(reply.find("\"type\":\"SendSpeakerMessageRsp\""), std::string::npos) << reply;
    EXPECT_NE(reply.find("\"gold\":450000"), std::string::npos) << reply;
    // The sender's own reply has been read above, so the next frame on either socket has to be the
    // push.
    for (int fd : {sender, other}) {
        const std::string push = ReadText(fd);
        EXPECT_NE(push.find("\"type\":\"SpeakerMessagePush\""), std::string::npos) << push;
        EXPECT_NE(push.find("\"content\":\"hello all\""), std::string::npos) << push;
        EXPECT_NE(push.find("\"class\":1"), std::string::npos) << push;
    }
    EXPECT_TRUE(lobby.Problems().empty());
    ::close(sender);
    ::close(other);
    lobby.Stop();
}

}  // namespace
