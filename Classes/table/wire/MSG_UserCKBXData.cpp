/*
 * Decodes a packed 10-byte record by fixed offsets into a local copy, handed over whole.
 */
#include "table/wire/MSG_UserCKBXData.h"

#include "protocol/ByteCursor.h"

bool MSG_UserCKBXData::read(const uint8_t* data, size_t len, MSG_UserCKBXData& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserCKBXData r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.vipLevel);
    ok = ok && in.peekAt(1, r.chooseStatus);
    // Nothing pads the two single bytes, so this int32 covers bytes 2 to 5.
    ok = ok && in.peekAt(2, r.current);
    ok = ok && in.peekAt(6, r.total);
    if (!ok) return false;
    out = r;
    return true;
}
