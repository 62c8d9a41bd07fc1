/*
 * Decodes a voice message's sender and text, which follow 45 skipped bytes.
 */
#include "table/wire/MSG_GameVoice.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_GameVoice::read(const uint8_t* data, size_t len, MSG_GameVoice& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameVoice r;
    // The length passed is 0 when no text arrived.
    if (!in.peekAt(45, r.userId) || !in.seek(49) || !in.readFixedString(len - 49, r.text)) return false;
    out = std::move(r);
    return true;
}
