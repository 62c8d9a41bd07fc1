/*
 * Decodes the hand chips of nine chairs, indexed by chair, from one record.
 */
#include "table/wire/MSG_GameAllUserJetton.h"

#include "protocol/ByteCursor.h"

bool MSG_GameAllUserJetton::read(const uint8_t* data, size_t len, MSG_GameAllUserJetton& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameAllUserJetton r;
    bool ok = true;
    // Chair 8 is read at 40 and ends exactly at kSize.
    for (size_t i = 0; i < 9; ++i) ok = ok && in.peekAt(8 + 4 * i, r.handChips[i]);
    if (!ok) return false;
    out = r;
    return true;
}
