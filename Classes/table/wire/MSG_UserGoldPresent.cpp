/*
 * Decodes a packed gift record by fixed offsets, through a local copy.
 */
#include "table/wire/MSG_UserGoldPresent.h"

#include "protocol/ByteCursor.h"

bool MSG_UserGoldPresent::read(const uint8_t* data, size_t len, MSG_UserGoldPresent& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserGoldPresent r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.kind);
    ok = ok && in.peekAt(1, r.userId);
    // The 64-bit gold covers bytes 5 to 12, which puts amount at 13.
    ok = ok && in.peekAt(5, r.gold);
    ok = ok && in.peekAt(13, r.amount);
    if (!ok) return false;
    out = r;
    return true;
}
