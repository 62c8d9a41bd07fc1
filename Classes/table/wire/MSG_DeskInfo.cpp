/*
 * Takes a single byte from the desk state; the nine before it are skipped but must have arrived.
 */
#include "table/wire/MSG_DeskInfo.h"

#include "protocol/ByteCursor.h"

bool MSG_DeskInfo::read(const uint8_t* data, size_t len, MSG_DeskInfo& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_DeskInfo r;
    bool ok = true;
    ok = ok && in.peekAt(9, r.handRunning);
    if (!ok) return false;
    out = r;
    return true;
}
