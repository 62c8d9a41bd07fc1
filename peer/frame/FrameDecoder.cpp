#include "peer/frame/FrameDecoder.h"

#include <cstring>

namespace peer {

const char* FrameDecoder::Name(Result r) {
    switch (r) {
        case FRAME:
            return "frame";
        case NEED_MORE:
            return "need more";
        case BAD_MAGIC:
            return "bad magic";
        case BAD_LENGTH:
            return "bad length";
        case BAD_CIPHER_LENGTH:
            return "bad cipher length";
        case CRC_MISMATCH:
            return "crc mismatch";
        case BAD_BODY:
            return "bad body";
    }
    return "?";
}

Bytes FrameDecoder::Take(size_t n) {
    if (n > m_buffer.size()) n = m_buffer.size();
    Bytes out(m_buffer.begin(), m_buffer.begin() + static_cast<long>(n));
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(n));
    return out;
}

FrameDecoder::Result FrameDecoder::Next(Frame& frame, const std::string& keyText) {
    if (m_error != NEED_MORE) return m_error;
    const size_t head = FrameCodec::HEAD_SIZE;
    if (m_buffer.size() < head) return NEED_MORE;
    const uint8_t* p = m_buffer.data();
    if (std::memcmp(p, "{3&Q1vX9", 8) != 0) return m_error = BAD_MAGIC;
    uint32_t bodyLen = FrameCodec::GetU32(p + 8);
    uint32_t frameLen = FrameCodec::GetU32(p + 12);
    uint32_t flags = FrameCodec::GetU32(p + 16);
    uint32_t crc = FrameCodec::GetU32(p + 20);
    if (bodyLen < 16 || bodyLen > 61440 - head || static_cast<uint64_t>(frameLen) != bodyLen + head) {
        return m_error = BAD_LENGTH;
    }
    for (size_t i = 24; i < 32; ++i) {
        if (p[i] != 0) return m_error = BAD_LENGTH;
    }
    if ((flags & FrameCodec::FLAG_DES) && bodyLen % 8 != 0) return m_error = BAD_CIPHER_LENGTH;
    if (m_buffer.size() < frameLen) return NEED_MORE;
    Bytes body(p + head, p + frameLen);
    if (flags & FrameCodec::FLAG_CRC) {
        if (FrameCodec::Crc32(body.data(), body.size()) != crc) return m_error = CRC_MISMATCH;
    } else if (crc != 0) {
        return m_error = CRC_MISMATCH;
    }
    if (flags & FrameCodec::FLAG_DES) FrameCodec::Des(keyText, body.data(), body.data(), body.size(), false);
    uint32_t n = FrameCodec::GetU32(body.data() + 8);
    if (n > body.size() - 12) return m_error = BAD_BODY;
    for (size_t i = 12 + n; i < body.size(); ++i) {
        if (body[i] != 0) return m_error = BAD_BODY;
    }
    frame.flags = flags;
    frame.crc = crc;
    frame.type = FrameCodec::GetU32(body.data());
    frame.command = FrameCodec::GetU32(body.data() + 4);
    frame.data.assign(body.begin() + 12, body.begin() + 12 + n);
    frame.body = std::move(body);
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + frameLen);
    return FRAME;
}

}  // namespace peer
