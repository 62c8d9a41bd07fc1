/*
 * Decodes just the sub id, by which the in-hand messages are told apart, from bytes 4 to 7.
 */
#include "table/wire/MSG_GamePlayingHead.h"

#include "protocol/ByteCursor.h"

bool MSG_GamePlayingHead::read(const uint8_t* data, size_t len, MSG_GamePlayingHead& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GamePlayingHead r;
    bool ok = true;
    ok = ok && in.peekAt(4, r.subId);
    if (!ok) return false;
    out = r;
    return true;
}
