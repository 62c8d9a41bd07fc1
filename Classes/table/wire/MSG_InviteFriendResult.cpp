/*
 * Decodes an invitation's result code and two numbers that are passed on uninterpreted.
 */
#include "table/wire/MSG_InviteFriendResult.h"

#include "protocol/ByteCursor.h"

bool MSG_InviteFriendResult::read(const uint8_t* data, size_t len, MSG_InviteFriendResult& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_InviteFriendResult r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.value0);
    ok = ok && in.peekAt(4, r.value4);
    // Bytes 8 to 11 are skipped; the code is the last byte.
    ok = ok && in.peekAt(12, r.result);
    if (!ok) return false;
    out = r;
    return true;
}
