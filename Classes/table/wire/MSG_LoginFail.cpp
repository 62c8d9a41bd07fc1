/*
 * Decodes the code of a failed table login, found at the very start of the record.
 */
#include "table/wire/MSG_LoginFail.h"

#include "protocol/ByteCursor.h"

bool MSG_LoginFail::read(const uint8_t* data, size_t len, MSG_LoginFail& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_LoginFail r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.code);
    if (!ok) return false;
    out = r;
    return true;
}
