/*
 * Decodes the code at the front of a reply, assigning out only once the read succeeded.
 */
#include "table/wire/MSG_SitFail.h"

#include "protocol/ByteCursor.h"

bool MSG_SitFail::read(const uint8_t* data, size_t len, MSG_SitFail& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_SitFail r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.code);
    if (!ok) return false;
    out = r;
    return true;
}
