/*
 * Decodes the session record through a local copy, so a failed read leaves `out` as it was.
 */
#include "app/LoginSessionReply.h"

#include "protocol/ByteCursor.h"

bool LoginSessionReply::read(const uint8_t* data, size_t length, LoginSessionReply& out) {
    if (!data || length < kSize) return false;
    ByteCursor c(data, kSize);
    LoginSessionReply r;
    c.readI32(r.userId);
    // Takes 32 of the field's 33 bytes, so the last one never becomes part of the key.
    c.readFixedString(kKeySize - 1, r.key);
    if (!c.ok()) return false;
    out = std::move(r);
    return true;
}
