/*
 * Decodes the game id, hand count and cipher switch sent when a table login completes.
 */
#include "table/wire/MSG_LoginFinished.h"

#include "protocol/ByteCursor.h"

bool MSG_LoginFinished::read(const uint8_t* data, size_t len, MSG_LoginFinished& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_LoginFinished r;
    bool ok = true;
    ok = ok && in.peekAt(4, r.roomGameId);
    ok = ok && in.peekAt(12, r.handCount);
    // Only reported here; the caller must act on it.
    ok = ok && in.peekAt(16, r.cipherSwitch);
    if (!ok) return false;
    out = r;
    return true;
}
