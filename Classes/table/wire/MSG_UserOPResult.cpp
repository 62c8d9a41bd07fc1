/*
 * Decodes a seat's action result, whose fields start at byte 8; the bytes before are not read.
 */
#include "table/wire/MSG_UserOPResult.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_UserOPResult::read(const uint8_t* data, size_t len, MSG_UserOPResult& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserOPResult r;
    bool ok = true;
    ok = ok && in.peekAt(8, r.chair);
    ok = ok && in.peekAt(9, r.op);
    ok = ok && in.peekAt(10, r.roundBet);
    ok = ok && in.peekAt(14, r.stack);
    ok = ok && in.peekAt(18, r.added);
    if (!ok) return false;
    // The chair is unsigned, so the upper bound is enough: 8 passes, 9 fails.
    if (!(r.chair < kTableChairCount)) return false;
    out = r;
    return true;
}
