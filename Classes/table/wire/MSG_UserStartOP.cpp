/*
 * Decodes the start of a turn from byte 8 on, through a local copy; the bytes before are not read.
 */
#include "table/wire/MSG_UserStartOP.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_UserStartOP::read(const uint8_t* data, size_t len, MSG_UserStartOP& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserStartOP r;
    bool ok = true;
    ok = ok && in.peekAt(8, r.round);
    ok = ok && in.peekAt(9, r.chair);
    ok = ok && in.peekAt(10, r.opMask);
    ok = ok && in.peekAt(11, r.stack);
    ok = ok && in.peekAt(15, r.ownBet);
    ok = ok && in.peekAt(19, r.toCall);
    ok = ok && in.peekAt(23, r.highestBet);
    if (!ok) return false;
    // Checked before out is assigned, so a caller may index nine-entry arrays with the chair after
    // a true result.
    if (!(r.chair < kTableChairCount)) return false;
    out = r;
    return true;
}
