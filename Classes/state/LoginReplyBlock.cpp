#include "state/LoginReplyBlock.h"

#include <algorithm>
#include <cstring>

bool LoginReplyBlock::storeReply(int command, const void* data, size_t length) {
    size_t offset = 0, room = 0;
    switch (command) {
        case 1100:
            offset = kStopOffset;
            room = kStopSize;
            break;
        case 1101:
            offset = kUpdateOffset;
            room = kUpdateSize;
            break;
        case 1102:
            offset = kUserOffset;
            room = kUserSize;
            break;
        case 1103:
            offset = kReply1103Offset;
            room = kReply1103Size;
            break;
        case 1105:
            offset = kSessionOffset;
            room = kSessionSize;
            break;
        case 1106:
            offset = kProhibitOffset;
            room = kProhibitSize;
            break;
        case 1109:
            offset = kMatchOffset;
            room = kMatchSize;
            break;
        default:
            return false;
    }
    uint8_t* place = m_bytes.data() + offset;
    std::memset(place, 0, room);
    const size_t n = data ? std::min(length, room) : 0;
    if (n) std::memcpy(place, data, n);
    // The key must stay terminated whatever the server sent.
    if (command == 1105) m_bytes[kSessionKeyOffset + kSessionKeySize - 1] = 0;
    return true;
}

int32_t LoginReplyBlock::getSessionUserId() const {
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(m_bytes[kSessionOffset + i]) << (8 * i);
    int32_t v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

std::string LoginReplyBlock::getSessionKey() const {
    const char* p = reinterpret_cast<const char*>(m_bytes.data() + kSessionKeyOffset);
    size_t len = 0;
    while (len < kSessionKeySize - 1 && p[len]) ++len;
    return std::string(p, len);
}
