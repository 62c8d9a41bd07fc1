/*
 * Decodes the user record field by field in wire order, filling `out` only if all reads succeeded.
 */
#include "app/LoginUserReply.h"

#include "protocol/ByteCursor.h"

bool LoginUserReply::read(const uint8_t* data, size_t length, LoginUserReply& out) {
    if (!data || length < kSize) return false;
    ByteCursor c(data, kSize);
    LoginUserReply r;
    c.readU32(r.userId);
    c.readFixedString(32, r.nickname);
    c.readU8(r.gender);
    c.readI32(r.faceId);
    // Skipping keeps the cursor aligned: without it the gems would be read from 41 instead of 49.
    c.skip(8);  // 41..48: not read by the client
    c.readI32(r.gems);
    c.readI64(r.gold);
    c.readI32(r.gameCount);
    c.skip(8);  // 65..72
    c.readU8(r.teachDone);
    c.readU8(r.registered);
    if (!c.ok()) return false;
    out = std::move(r);
    return true;
}
