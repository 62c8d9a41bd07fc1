/*
 * Decodes the single field waiting from the start of a reply, assigning out only after a
 * successful read.
 */
#include "table/wire/MSG_UserLookOn.h"

#include "protocol/ByteCursor.h"

bool MSG_UserLookOn::read(const uint8_t* data, size_t len, MSG_UserLookOn& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserLookOn r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.waiting);
    if (!ok) return false;
    out = r;
    return true;
}
