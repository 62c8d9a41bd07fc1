/*
 * Decodes the pots after a betting round and refuses a count the array cannot hold.
 */
#include "table/wire/MSG_GameTurnEnd.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_GameTurnEnd::read(const uint8_t* data, size_t len, MSG_GameTurnEnd& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameTurnEnd r;
    bool ok = true;
    ok = ok && in.peekAt(8, r.potCount);
    // Nine pots are read whatever potCount says; use only those below it.
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(9 + 4 * i, r.pots[i]);
    if (!ok) return false;
    if (!(r.potCount <= kTableMaxPots)) return false;
    out = r;
    return true;
}
