/*
 * Decodes a user id and its auto-play byte.
 */
#include "table/wire/MSG_GameTrust.h"

#include "protocol/ByteCursor.h"

bool MSG_GameTrust::read(const uint8_t* data, size_t len, MSG_GameTrust& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameTrust r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    // Passed on as sent, without reducing it to 0 or 1.
    ok = ok && in.peekAt(4, r.trust);
    if (!ok) return false;
    out = r;
    return true;
}
