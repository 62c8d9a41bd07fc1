#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peer/frame/FrameCodec.h"
#include "peer/frame/FrameDecoder.h"

namespace peer {

// The server's end of one accepted client connection, scripted by a test or
// driven by a server class: send frames or bytes, expect frames, close.
// Every wait has a time-out in milliseconds; nothing blocks for ever.
class PeerConnection {
public:
    PeerConnection(int fd, std::string keyText);
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    // The key the next frames are enciphered and deciphered with (the
    // server switches it, e.g. to a session key, when its protocol says so).
    void SetKey(const std::string& keyText);
    std::string Key() const;

    bool SendBytes(const Bytes& bytes);
    bool SendFrame(uint32_t type, uint32_t command, const Bytes& data = {}, bool des = true, bool crc = true);
    // Writes bytes in pieces of the given sizes (the rest in one last piece),
    // pausing between them so that each arrives as its own read.
    bool SendSplit(const Bytes& bytes, const std::vector<size_t>& pieces, int pauseMs = 20);

    // The next frame from the client, or nothing on time-out, close or a
    // malformed frame (see LastError()).
    std::optional<Frame> ExpectFrame(int timeoutMs = 3000);
    // The next frame, which must carry command; nothing otherwise.
    std::optional<Frame> ExpectCommand(uint32_t command, int timeoutMs = 3000);
    // Exactly n raw bytes, or nothing on time-out or close.
    std::optional<Bytes> ReadBytes(size_t n, int timeoutMs = 3000);
    // True once the client has closed its side (bytes still arriving are
    // kept for later reads).
    bool WaitClosed(int timeoutMs = 3000);
    // Closes our side at once.
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    std::string LastError() const { return m_lastError; }
    // Waits for readable bytes and buffers them; false on time-out or close.
    bool Pump(int timeoutMs);

private:
    int m_fd;
    mutable std::mutex m_keyMutex;
    std::string m_key;
    FrameDecoder m_decoder;
    bool m_bEof = false;
    std::string m_lastError;
};

}  // namespace peer
