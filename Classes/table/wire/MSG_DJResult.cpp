/*
 * Decodes a prop use, assigning out last so that failure changes nothing.
 */
#include "table/wire/MSG_DJResult.h"

#include "protocol/ByteCursor.h"

bool MSG_DJResult::read(const uint8_t* data, size_t len, MSG_DJResult& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_DJResult r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    ok = ok && in.peekAt(4, r.propId);
    // Bytes 8 to 11 are skipped.
    ok = ok && in.peekAt(12, r.count);
    if (!ok) return false;
    out = r;
    return true;
}
