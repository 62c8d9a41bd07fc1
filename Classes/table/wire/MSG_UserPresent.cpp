/*
 * Decodes a present record whose four fields lie back to back, through a local copy, so out never
 * holds a half-read record.
 */
#include "table/wire/MSG_UserPresent.h"

#include "protocol/ByteCursor.h"

bool MSG_UserPresent::read(const uint8_t* data, size_t len, MSG_UserPresent& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserPresent r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.kind);
    ok = ok && in.peekAt(1, r.senderId);
    ok = ok && in.peekAt(5, r.receiverId);
    ok = ok && in.peekAt(9, r.giftIndex);
    if (!ok) return false;
    out = r;
    return true;
}
