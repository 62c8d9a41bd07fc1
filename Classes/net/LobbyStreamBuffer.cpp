/*
 * Cuts whole lobby frames out of a byte stream that arrives in arbitrary pieces. Bytes are
 * appended behind those already held, next() searches for a marker, moves it to the front and
 * hands out a view into the buffer, and consume() removes that frame. Since next() leaves the
 * frame in place, calling it again without consume() yields the same frame.
 */
#include "net/LobbyStreamBuffer.h"

#include <cstring>

#include "net/MsgCompress.h"
#include "protocol/ByteCursor.h"

LobbyStreamBuffer::LobbyStreamBuffer() : m_data(new uint8_t[kCapacity]()) {}

size_t LobbyStreamBuffer::append(const uint8_t* data, size_t n) {
    if (data == nullptr || n == 0) return 0;
    size_t take = n < space() ? n : space();
    std::memcpy(m_data.get() + m_nHeld, data, take);
    m_nHeld += take;
    return take;
}

void LobbyStreamBuffer::clear() {
    m_nHeld = 0;
    m_nFrameEnd = 0;
}

void LobbyStreamBuffer::dropFront(size_t n) {
    if (n >= m_nHeld) {
        m_nHeld = 0;
        return;
    }
    std::memmove(m_data.get(), m_data.get() + n, m_nHeld - n);
    m_nHeld -= n;
}

void LobbyStreamBuffer::consume() {
    dropFront(m_nFrameEnd);
    m_nFrameEnd = 0;
}

LobbyStreamBuffer::Result LobbyStreamBuffer::next(Frame& frame) {
    const size_t M = MsgCompress::kMarkerSize;
    m_nFrameEnd = 0;
    const uint8_t* p = m_data.get();
    size_t pos = 0;
    bool found = false;
    for (; pos + M <= m_nHeld; ++pos) {
        if (std::memcmp(p + pos, MsgCompress::kMarker, M) == 0) {
            found = true;
            break;
        }
    }
    if (!found) {
        // Keep the longest tail that is the start of a marker.
        for (; pos < m_nHeld; ++pos) {
            // Only the bytes left are compared: if the last 3 held bytes equal the marker's first
            // 3, pos stops there and they survive dropFront.
            if (std::memcmp(p + pos, MsgCompress::kMarker, m_nHeld - pos) == 0) break;
        }
        dropFront(pos);
        return kNeedMore;
    }
    dropFront(pos);
    // The marker is at the front; its head is read only once all 13 bytes are here.
    ByteCursor cur(m_data.get(), m_nHeld);
    uint8_t flag = 0;
    uint32_t length = 0;
    if (!cur.skip(M) || !cur.readU8(flag) || !cur.readU32BE(length)) return kNeedMore;
    // Tested before waiting for the payload: a length above 524288 - 13 = 524275 could never
    // arrive in full, and kNeedMore would repeat forever.
    if (length > kCapacity - MsgCompress::kHeadSize) return kTooLarge;
    if (!cur.has(length)) return kNeedMore;
    frame.flag = flag;
    frame.payload = m_data.get() + MsgCompress::kHeadSize;
    frame.length = length;
    m_nFrameEnd = MsgCompress::kHeadSize + length;
    return kFrame;
}
