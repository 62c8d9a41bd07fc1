/*
 * Reads the failure code at offset 0 and assigns out only when that read succeeded.
 */
#include "table/wire/MSG_DJFail.h"

#include "protocol/ByteCursor.h"

bool MSG_DJFail::read(const uint8_t* data, size_t len, MSG_DJFail& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_DJFail r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.code);
    if (!ok) return false;
    out = r;
    return true;
}
