/*
 * Decodes the local player's table record and refuses a seat count outside the table's limits.
 */
#include "table/wire/MSG_MyGameInfo.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_MyGameInfo::read(const uint8_t* data, size_t len, MSG_MyGameInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_MyGameInfo r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    ok = ok && in.seek(4) && in.readFixedString(32, r.name);
    ok = ok && in.peekAt(36, r.gender);
    // Bytes 37 to 40 are skipped.
    ok = ok && in.peekAt(41, r.seatCount);
    ok = ok && in.peekAt(45, r.gems);
    ok = ok && in.peekAt(49, r.gold);
    if (!ok) return false;
    // seatCount is signed, so both ends need a check; 0 would cause a division by zero later.
    if (!(r.seatCount >= 1)) return false;
    if (!(r.seatCount <= kTableChairCount)) return false;
    out = r;
    return true;
}
