/*
 * Decodes one friend record into a local copy that replaces out only when every field was read.
 */
#include "table/wire/MSG_SendFriendList.h"

#include "protocol/ByteCursor.h"

bool MSG_SendFriendList::read(const uint8_t* data, size_t len, MSG_SendFriendList& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_SendFriendList r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    // The name fills bytes 4 to 35, so gender follows at 36.
    ok = ok && in.seek(4) && in.readFixedString(32, r.name);
    ok = ok && in.peekAt(36, r.gender);
    ok = ok && in.peekAt(37, r.sysFaceId);
    if (!ok) return false;
    out = r;
    return true;
}
