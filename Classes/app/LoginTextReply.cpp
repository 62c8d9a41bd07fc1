/*
 * Reads a whole fixed-size text record, and changes `out` only when that read succeeds.
 */
#include "app/LoginTextReply.h"

#include "protocol/ByteCursor.h"

bool LoginTextReply::read(const uint8_t* data, size_t length, LoginTextReply& out) {
    if (!data || length < kSize) return false;
    ByteCursor c(data, kSize);
    LoginTextReply r;
    c.readFixedString(kSize, r.text);
    if (!c.ok()) return false;
    out = std::move(r);
    return true;
}
