/*
 * Carries frames over one connected socket. Outgoing frames are encoded and written in full;
 * incoming bytes go from recv through Pump into the decoder, where ExpectFrame and ReadBytes pick
 * them up. Those reads fix a deadline at entry and look at the decoder first, going to the socket
 * when it holds too little. End of stream is remembered in m_bEof, and what was buffered before it
 * can still be read.
 */
#include "peer/frame/PeerConnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace peer {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative time-out as a wait without end.
int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

PeerConnection::PeerConnection(int fd, std::string keyText) : m_fd(fd), m_key(std::move(keyText)) {}

PeerConnection::~PeerConnection() { Close(); }

void PeerConnection::SetKey(const std::string& keyText) {
    std::lock_guard<std::mutex> lock(m_keyMutex);
    m_key = keyText;
}

std::string PeerConnection::Key() const {
    std::lock_guard<std::mutex> lock(m_keyMutex);
    return m_key;
}

void PeerConnection::Close() {
    if (m_fd >= 0) {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
    }
    // With -1 a second Close, such as the destructor's, does nothing, and SendBytes and Pump stop
    // before using a descriptor number the system may have given out again.
    m_fd = -1;
}

bool PeerConnection::SendBytes(const Bytes& bytes) {
    size_t off = 0;
    while (off < bytes.size()) {
        if (m_fd < 0) return false;
        // send may take fewer bytes than offered, hence the loop over off. Without MSG_NOSIGNAL a
        // write to a closed client would raise SIGPIPE, which by default ends the process.
        ssize_t n = ::send(m_fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_lastError = "send failed";
            return false;
        }
        off += static_cast<size_t>(n);
    }
    return true;
}

bool PeerConnection::SendFrame(uint32_t type, uint32_t command, const Bytes& data, bool des, bool crc) {
    return SendBytes(FrameCodec::Encode(type, command, data, des, crc, Key()));
}

bool PeerConnection::SendSplit(const Bytes& bytes, const std::vector<size_t>& pieces, int pauseMs) {
    size_t off = 0;
    for (size_t size : pieces) {
        if (off >= bytes.size()) break;
        // A piece longer than what is left is cut: 10 bytes with pieces {4, 20} go out as 4 and
        // then 6.
        size_t n = size < bytes.size() - off ? size : bytes.size() - off;
        if (!SendBytes(Bytes(bytes.begin() + static_cast<long>(off), bytes.begin() + static_cast<long>(off + n)))) {
            return false;
        }
        off += n;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    if (off < bytes.size()) return SendBytes(Bytes(bytes.begin() + static_cast<long>(off), bytes.end()));
    return true;
}

bool PeerConnection::Pump(int timeoutMs) {
    if (m_fd < 0) m_bEof = true;  // our side is closed: nothing more can come
    if (m_bEof) return false;
    pollfd p{m_fd, POLLIN, 0};
    int r = ::poll(&p, 1, timeoutMs);
    if (r <= 0) return false;
    uint8_t buf[16384];
    ssize_t n = ::recv(m_fd, buf, sizeof(buf), 0);
    // True without new bytes: the caller looks at the decoder again and keeps to its own deadline.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) {
        m_bEof = true;
        return false;
    }
    m_decoder.Feed(buf, static_cast<size_t>(n));
    return true;
}

std::optional<Frame> PeerConnection::ExpectFrame(int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Frame frame;
        // One recv can bring several frames, so a buffered one is taken before the socket is
        // waited on. The key is fetched on each turn, so a switch made during the wait applies.
        FrameDecoder::Result r = m_decoder.Next(frame, Key());
        if (r == FrameDecoder::FRAME) return frame;
        if (r != FrameDecoder::NEED_MORE) {
            m_lastError = FrameDecoder::Name(r);
            return std::nullopt;
        }
        // Pump is also false when a signal interrupts poll, so the wait ends on end of stream or a
        // spent deadline, not on the false alone.
        if (!Pump(Remaining(deadline))) {
            if (m_bEof) {
                m_lastError = "closed";
                return std::nullopt;
            }
            if (Remaining(deadline) == 0) {
                m_lastError = "time-out";
                return std::nullopt;
            }
        }
    }
}

std::optional<Frame> PeerConnection::ExpectCommand(uint32_t command, int timeoutMs) {
    std::optional<Frame> frame = ExpectFrame(timeoutMs);
    // A frame with another command has already left the decoder: it is dropped, not kept for the
    // next call.
    if (frame && frame->command != command) {
        m_lastError = "unexpected command " + std::to_string(frame->command);
        return std::nullopt;
    }
    return frame;
}

std::optional<Bytes> PeerConnection::ReadBytes(size_t n, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_decoder.Buffered() < n) {
        if (!Pump(Remaining(deadline)) && (m_bEof || Remaining(deadline) == 0)) {
            m_lastError = m_bEof ? "closed" : "time-out";
            return std::nullopt;
        }
    }
    return m_decoder.Take(n);
}

bool PeerConnection::WaitClosed(int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_bEof) {
        if (!Pump(Remaining(deadline)) && !m_bEof && Remaining(deadline) == 0) return false;
    }
    return true;
}

}  // namespace peer
