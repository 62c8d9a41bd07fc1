/*
 * Decodes a user's seat record into a typed struct. Fields go into a local copy first, and out is
 * replaced only after every read succeeded.
 */
#include "table/wire/MSG_GC_UserBaseInfo.h"

#include "protocol/ByteCursor.h"

bool MSG_GC_UserBaseInfo::read(const uint8_t* data, size_t len, MSG_GC_UserBaseInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GC_UserBaseInfo r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    ok = ok && in.seek(4) && in.readFixedString(32, r.name);
    ok = ok && in.peekAt(36, r.gender);
    ok = ok && in.peekAt(37, r.vipLevel);
    ok = ok && in.peekAt(41, r.vipValue);
    ok = ok && in.peekAt(45, r.sysFaceId);
    // Bytes 49 to 52 are not decoded, which is why keptValue does not follow sysFaceId directly.
    ok = ok && in.peekAt(53, r.keptValue);
    ok = ok && in.peekAt(57, r.chair);
    ok = ok && in.peekAt(61, r.status);
    if (!ok) return false;
    out = r;
    return true;
}
