/*
 * Jumps from the end of the name at 36 to 85 without reading the bytes between, then bounds the
 * voice text by the remaining length.
 */
#include "hall/wire/MSG_WRJH_VoiceChat.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_WRJH_VoiceChat::read(const uint8_t* data, size_t len, MSG_WRJH_VoiceChat& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_VoiceChat r;
    if (!in.peekAt(0, r.userId) || !in.seek(4) || !in.readFixedString(32, r.name) || !in.seek(kSize) ||
        !in.readFixedString(len - kSize, r.voice))
        return false;
    out = std::move(r);
    return true;
}
