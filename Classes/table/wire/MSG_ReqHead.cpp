/*
 * Writes and reads the 45-byte request head: 33 key bytes, then 12 bytes written as zero, which
 * read skips without checking them.
 */
#include "table/wire/MSG_ReqHead.h"

#include "protocol/ByteCursor.h"
#include "protocol/ByteWriter.h"

void MSG_ReqHead::write(ByteWriter& w) const {
    w.fixedString(sessionKey, kKeySize);
    w.i32(0).i32(0).zeros(4);
}

bool MSG_ReqHead::read(const uint8_t* data, size_t len, MSG_ReqHead& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_ReqHead r;
    if (!in.readFixedString(kKeySize, r.sessionKey)) return false;
    out = r;
    return true;
}
