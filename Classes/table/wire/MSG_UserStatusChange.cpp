/*
 * Decodes four consecutive int32 fields through a local copy; chair and status are passed on as
 * received, whatever their values.
 */
#include "table/wire/MSG_UserStatusChange.h"

#include "protocol/ByteCursor.h"

bool MSG_UserStatusChange::read(const uint8_t* data, size_t len, MSG_UserStatusChange& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserStatusChange r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    ok = ok && in.peekAt(4, r.chair);
    ok = ok && in.peekAt(8, r.keptValue);
    ok = ok && in.peekAt(12, r.status);
    if (!ok) return false;
    out = r;
    return true;
}
