/*
 * Decodes the board state of a new round: its number, the open count and five card bytes.
 */
#include "table/wire/MSG_NewTurnStart.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_NewTurnStart::read(const uint8_t* data, size_t len, MSG_NewTurnStart& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_NewTurnStart r;
    bool ok = true;
    ok = ok && in.peekAt(9, r.round);
    ok = ok && in.peekAt(10, r.openCount);
    for (size_t i = 0; i < 5; ++i) ok = ok && in.peekAt(11 + 1 * i, r.cards[i]);
    if (!ok) return false;
    // Keeps a loop up to openCount inside cards; a count of 0 is accepted.
    if (!(r.openCount <= kTableBoardCards)) return false;
    out = r;
    return true;
}
