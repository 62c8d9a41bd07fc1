/*
 * Decodes who sent a table chat item, from which chair, and its index.
 */
#include "table/wire/MSG_GC_UserChat.h"

#include "protocol/ByteCursor.h"

bool MSG_GC_UserChat::read(const uint8_t* data, size_t len, MSG_GC_UserChat& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GC_UserChat r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    // Bytes 4 to 11 are skipped, between userId and chair.
    ok = ok && in.peekAt(12, r.chair);
    ok = ok && in.peekAt(16, r.index);
    if (!ok) return false;
    out = r;
    return true;
}
