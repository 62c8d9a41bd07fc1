/*
 * Decodes the snapshot of a running hand: blinds, chair arrays, pots and cards. Only the pot count
 * is checked for range; the chairs pass through as sent.
 */
#include "table/wire/MSG_GS_GAME.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_GS_GAME::read(const uint8_t* data, size_t len, MSG_GS_GAME& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GS_GAME r;
    bool ok = true;
    ok = ok && in.peekAt(12, r.smallBlind);
    ok = ok && in.peekAt(16, r.bigBlind);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(20 + 1 * i, r.inHand[i]);
    // inHand ends at 28; bytes 29 to 64 are skipped.
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(65 + 4 * i, r.roundBets[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(101 + 4 * i, r.stacks[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(137 + 4 * i, r.pots[i]);
    ok = ok && in.peekAt(173, r.potCount);
    ok = ok && in.peekAt(174, r.dealerChair);
    for (size_t i = 0; i < 2; ++i) ok = ok && in.peekAt(177 + 1 * i, r.holeCards[i]);
    ok = ok && in.peekAt(180, r.actingChair);
    // The count in board[0] is not limited here, so bound it before looping over the cards.
    for (size_t i = 0; i < 6; ++i) ok = ok && in.peekAt(182 + 1 * i, r.board[i]);
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(188 + 1 * i, r.lastOp[i]);
    if (!ok) return false;
    // A larger count would carry a loop past the end of pots.
    if (!(r.potCount <= kTableMaxPots)) return false;
    out = r;
    return true;
}
