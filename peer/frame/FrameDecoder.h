#pragma once

#include <cstdint>
#include <string>

#include "peer/frame/FrameCodec.h"

namespace peer {

// One frame as the server received it.
struct Frame {
    uint32_t flags = 0;
    uint32_t crc = 0;
    Bytes body;  // deciphered, padding included
    uint32_t type = 0;
    uint32_t command = 0;
    Bytes data;  // the n data bytes the body announces
};

// Strict cutter for the frames a client sends: anything out of line is an
// error that stays (the client is expected never to send one).
class FrameDecoder {
public:
    enum Result { FRAME, NEED_MORE, BAD_MAGIC, BAD_LENGTH, BAD_CIPHER_LENGTH, CRC_MISMATCH, BAD_BODY };

    void Feed(const uint8_t* data, size_t n) { m_buffer.insert(m_buffer.end(), data, data + n); }
    // Takes the next whole frame off the buffer, deciphered with keyText.
    Result Next(Frame& frame, const std::string& keyText);
    // Takes up to n raw bytes off the buffer.
    Bytes Take(size_t n);
    size_t Buffered() const { return m_buffer.size(); }
    static const char* Name(Result r);

private:
    Bytes m_buffer;
    Result m_error = NEED_MORE;
};

}  // namespace peer
