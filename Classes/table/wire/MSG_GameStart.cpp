/*
 * Decodes the opening state of a hand: dealer, cards, bets, stacks, pot and blinds. No value is
 * checked for range.
 */
#include "table/wire/MSG_GameStart.h"

#include "protocol/ByteCursor.h"

bool MSG_GameStart::read(const uint8_t* data, size_t len, MSG_GameStart& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameStart r;
    bool ok = true;
    ok = ok && in.peekAt(9, r.dealerChair);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(12 + 1 * i, r.lastOp[i]);
    for (size_t i = 0; i < 2; ++i) ok = ok && in.peekAt(21 + 1 * i, r.holeCards[i]);
    // Being packed, the record puts these four-byte values at odd offsets.
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(23 + 4 * i, r.bets[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(59 + 4 * i, r.stacks[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(95 + 1 * i, r.inHand[i]);
    ok = ok && in.peekAt(104, r.pot);
    // The big blind comes before the small one here, the reverse of MSG_GS_GAME.
    ok = ok && in.peekAt(108, r.bigBlind);
    ok = ok && in.peekAt(112, r.smallBlind);
    for (size_t i = 0; i < 6; ++i) ok = ok && in.peekAt(116 + 1 * i, r.presetBoard[i]);
    if (!ok) return false;
    out = r;
    return true;
}
