/*
 * Picks three fields out of reply 303 by absolute offset; gold fills bytes 53 to 60, the record's
 * end.
 */
#include "hall/wire/WrcMyGameInfo.h"

#include "protocol/ByteCursor.h"

bool WrcMyGameInfo::read(const uint8_t* data, size_t len, WrcMyGameInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    WrcMyGameInfo r;
    bool ok = in.peekAt(0, r.userId) && in.peekAt(49, r.gems) && in.peekAt(53, r.gold);
    if (!ok) return false;
    out = r;
    return true;
}
