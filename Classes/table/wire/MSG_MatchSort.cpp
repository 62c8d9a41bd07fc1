/*
 * Decodes a tournament ranking of nine entries, followed by the match state and an offered
 * promotion. Flags and amounts are passed on unchecked.
 */
#include "table/wire/MSG_MatchSort.h"

#include "protocol/ByteCursor.h"

bool MSG_MatchSort::read(const uint8_t* data, size_t len, MSG_MatchSort& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_MatchSort r;
    bool ok = true;
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(8 + 1 * i, r.rank[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(17 + 4 * i, r.value[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(53 + 4 * i, r.reward[i]);
    ok = ok && in.peekAt(89, r.killGold);
    ok = ok && in.peekAt(93, r.matchOver);
    ok = ok && in.peekAt(94, r.promotionOffered);
    // Bytes 95 to 99 are skipped, as are 104 to 111.
    ok = ok && in.peekAt(100, r.promotionReward);
    // readFixedString takes no offset, so the cursor must be moved first.
    ok = ok && in.seek(112) && in.readFixedString(32, r.promotionName);
    if (!ok) return false;
    out = r;
    return true;
}
