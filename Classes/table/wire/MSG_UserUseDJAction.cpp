/*
 * Decodes the use of a prop, with fields from byte 8 on, through a local copy.
 */
#include "table/wire/MSG_UserUseDJAction.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_UserUseDJAction::read(const uint8_t* data, size_t len, MSG_UserUseDJAction& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserUseDJAction r;
    bool ok = true;
    ok = ok && in.peekAt(8, r.propId);
    ok = ok && in.peekAt(12, r.chair);
    ok = ok && in.peekAt(13, r.targetChair);
    ok = ok && in.peekAt(14, r.cardIndex);
    // The cards are the bytes 15, 16 and 17, the last of the 18-byte record.
    for (size_t i = 0; i < 3; ++i) ok = ok && in.peekAt(15 + 1 * i, r.cards[i]);
    if (!ok) return false;
    if (!(r.chair < kTableChairCount)) return false;
    out = r;
    return true;
}
