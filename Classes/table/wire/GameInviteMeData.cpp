/*
 * Decodes an invitation of numbers and two fixed-width names, publishing it only when every read
 * succeeded.
 */
#include "table/wire/GameInviteMeData.h"

#include "protocol/ByteCursor.h"

bool GameInviteMeData::read(const uint8_t* data, size_t len, GameInviteMeData& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    GameInviteMeData r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.value0);
    ok = ok && in.peekAt(4, r.gameId);
    ok = ok && in.peekAt(8, r.inviterId);
    ok = ok && in.peekAt(12, r.invitedId);
    // Names are read from the cursor, hence the seek before each; they fill 16 to 47 and 48 to 79.
    ok = ok && in.seek(16) && in.readFixedString(32, r.inviterName);
    ok = ok && in.seek(48) && in.readFixedString(32, r.extraName);
    ok = ok && in.peekAt(80, r.value80);
    ok = ok && in.peekAt(84, r.value84);
    ok = ok && in.peekAt(88, r.value88);
    ok = ok && in.peekAt(92, r.closeSeconds);
    if (!ok) return false;
    out = r;
    return true;
}
