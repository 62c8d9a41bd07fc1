/*
 * Decodes one chair's hand chips and refuses a chair the table does not have.
 */
#include "table/wire/MSG_GameJetton.h"

#include "protocol/ByteCursor.h"
#include "table/wire/TableConst.h"

bool MSG_GameJetton::read(const uint8_t* data, size_t len, MSG_GameJetton& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameJetton r;
    bool ok = true;
    ok = ok && in.peekAt(8, r.chair);
    ok = ok && in.peekAt(9, r.handChips);
    if (!ok) return false;
    // chair is unsigned, so the upper bound alone is enough.
    if (!(r.chair < kTableChairCount)) return false;
    out = r;
    return true;
}
