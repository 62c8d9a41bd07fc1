/*
 * Decodes kind and matchId; all 44 bytes must have arrived, though those from 12 on are not read.
 */
#include "table/wire/UserInOtherGameInfo.h"

#include "protocol/ByteCursor.h"

bool UserInOtherGameInfo::read(const uint8_t* data, size_t len, UserInOtherGameInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    UserInOtherGameInfo r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.kind);
    ok = ok && in.peekAt(8, r.matchId);
    if (!ok) return false;
    out = r;
    return true;
}
