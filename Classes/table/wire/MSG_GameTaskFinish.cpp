/*
 * Decodes the user and the value of a finished table task.
 */
#include "table/wire/MSG_GameTaskFinish.h"

#include "protocol/ByteCursor.h"

bool MSG_GameTaskFinish::read(const uint8_t* data, size_t len, MSG_GameTaskFinish& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_GameTaskFinish r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    // Bytes 4 to 7 are skipped; value ends at kSize.
    ok = ok && in.peekAt(8, r.value);
    if (!ok) return false;
    out = r;
    return true;
}
