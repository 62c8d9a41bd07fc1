/*
 * Decodes the result of a hand in two phases: first each field is copied from its fixed offset,
 * then values that would break indexing are repaired or refused. Winner lists at or past potCount
 * keep their raw bytes.
 */
#include "table/wire/MSG_GameEnd.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_GameEnd::read(const uint8_t* data, size_t len, MSG_GameEnd& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameEnd r;
    bool ok = in.peekAt(9, r.endKind) && in.peekAt(10, r.potCount);
    for (size_t c = 0; c < 9; ++c) {
        ok = ok && in.peekAt(16 + c, r.handType[c]);
        for (size_t k = 0; k < 2; ++k) ok = ok && in.peekAt(25 + 2 * c + k, r.holeCards[c][k]);
        for (size_t k = 0; k < 5; ++k) ok = ok && in.peekAt(43 + 5 * c + k, r.bestCards[c][k]);
        ok = ok && in.peekAt(538 + 4 * c, r.win[c]) && in.peekAt(574 + 4 * c, r.chipsLeft[c]) &&
             in.peekAt(610 + 4 * c, r.bounty[c]);
    }
    for (size_t p = 0; p < 9; ++p) {
        // Each pot takes ten bytes: pot 2 has its count at 396 and its chairs from 397.
        ok = ok && in.peekAt(376 + 10 * p, r.winners[p].count);
        for (size_t k = 0; k < 9; ++k) ok = ok && in.peekAt(376 + 10 * p + 1 + k, r.winners[p].chairs[k]);
    }
    if (!ok) return false;
    if (r.potCount > kTableMaxPots) return false;
    for (size_t p = 0; p < r.potCount; ++p) {
        PotWinners& w = r.winners[p];
        if (w.count > kTableChairCount) return false;
        // One bad chair byte costs that winner only, not the hand's payout.
        uint8_t kept = 0;
        // Compacts in place; kept never passes k, so no unread chair is overwritten. Chairs 3, 12,
        // 5 become 3, 5 with count 2.
        for (size_t k = 0; k < w.count; ++k)
            if (w.chairs[k] < kTableChairCount) w.chairs[kept++] = w.chairs[k];
        // Clears leftovers behind the shortened list.
        for (size_t k = kept; k < kTableChairCount; ++k) w.chairs[k] = 0;
        w.count = kept;
    }
    for (uint8_t& t : r.handType)
        if (t > 10) t = 0;
    out = r;
    return true;
}
