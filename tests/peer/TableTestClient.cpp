#include "TableTestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

TableTestClient::TableTestClient(std::string baseKey, std::string sessionKey)
    : m_key(std::move(baseKey)), m_sessionKey(std::move(sessionKey)) {}

TableTestClient::~TableTestClient() {
    if (m_fd >= 0) ::close(m_fd);
}

bool TableTestClient::Connect(unsigned short port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
}

bool TableTestClient::Send(uint32_t type, uint32_t command, const Bytes& data) {
    const Bytes frame = peer::FrameCodec::Encode(type, command, data, true, true, m_key);
    size_t off = 0;
    while (off < frame.size()) {
        const ssize_t n = ::send(m_fd, frame.data() + off, frame.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

TableTestClient::Bytes TableTestClient::Head() const {
    Bytes b(45, 0);
    for (size_t i = 0; i < m_sessionKey.size() && i < 32; ++i) b[i] = static_cast<uint8_t>(m_sessionKey[i]);
    return b;
}

bool TableTestClient::SendTable(uint32_t command, const Bytes& fieldsAfterHead) {
    Bytes data = Head();
    data.insert(data.end(), fieldsAfterHead.begin(), fieldsAfterHead.end());
    return Send(1, command, data);
}

namespace {
void Put(TableTestClient::Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
}  // namespace

bool TableTestClient::Login(int32_t gameId, int32_t seatCount, int32_t followId, uint32_t command) {
    Bytes b(61, 0);
    Put(b, 4, gameId);
    for (size_t i = 0; i < m_sessionKey.size() && i < 32; ++i) b[8 + i] = static_cast<uint8_t>(m_sessionKey[i]);
    Put(b, 41, seatCount);
    Put(b, 45, followId);
    return Send(0, command, b);
}

bool TableTestClient::Act(int chair, uint8_t op, int32_t amount) {
    Bytes f(14, 0);
    Put(f, 4, 30);
    f[8] = static_cast<uint8_t>(chair);
    f[9] = op;
    Put(f, 10, amount);
    return SendTable(4003, f);
}

int32_t TableTestClient::I32(const Bytes& b, size_t off) {
    if (off + 4 > b.size()) return 0;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[off + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

int32_t TableTestClient::Sub(const peer::Frame& f) { return I32(f.data, 4); }

std::optional<peer::Frame> TableTestClient::Next(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        peer::Frame frame;
        const auto r = m_decoder.Next(frame, m_key);
        if (r == peer::FrameDecoder::FRAME) {
            if (frame.command == 3005 && frame.data.size() >= 17 && frame.data[16] != 0) m_key = m_sessionKey;
            return frame;
        }
        if (r != peer::FrameDecoder::NEED_MORE) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        uint8_t buf[8192];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0) return std::nullopt;
        m_decoder.Feed(buf, static_cast<size_t>(n));
    }
}

std::vector<peer::Frame> TableTestClient::Until(const std::function<bool(const peer::Frame&)>& done, int timeoutMs) {
    std::vector<peer::Frame> frames;
    while (auto f = Next(timeoutMs)) {
        frames.push_back(*f);
        if (done(*f)) break;
    }
    return frames;
}
