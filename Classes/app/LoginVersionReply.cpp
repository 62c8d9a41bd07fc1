/*
 * Decodes the update offer in wire order; the widths 1 + 16 + 255 + 259 add up to the 531 bytes
 * required.
 */
#include "app/LoginVersionReply.h"

#include "protocol/ByteCursor.h"

bool LoginVersionReply::read(const uint8_t* data, size_t length, LoginVersionReply& out) {
    if (!data || length < kSize) return false;
    ByteCursor c(data, kSize);
    LoginVersionReply r;
    c.readU8(r.kind);
    c.readFixedString(16, r.version);
    c.readFixedString(255, r.description);
    c.readFixedString(259, r.url);
    if (!c.ok()) return false;
    out = std::move(r);
    return true;
}
