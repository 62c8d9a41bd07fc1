/*
 * Reads the result at offset 0 into a local record, so a short reply leaves the caller's value
 * unchanged.
 */
#include "table/wire/MSG_ChangeRoomResult.h"

#include "protocol/ByteCursor.h"

bool MSG_ChangeRoomResult::read(const uint8_t* data, size_t len, MSG_ChangeRoomResult& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_ChangeRoomResult r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.result);
    if (!ok) return false;
    out = r;
    return true;
}
