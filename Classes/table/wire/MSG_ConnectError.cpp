/*
 * Reads the error code at offset 0; bytes beyond it are accepted but not looked at.
 */
#include "table/wire/MSG_ConnectError.h"

#include "protocol/ByteCursor.h"

bool MSG_ConnectError::read(const uint8_t* data, size_t len, MSG_ConnectError& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_ConnectError r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.code);
    if (!ok) return false;
    out = r;
    return true;
}
