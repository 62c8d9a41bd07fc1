/*
 * Extracts the game id from a tournament record, leaving `out` untouched when the input is null or
 * short.
 */
#include "app/LoginMatchReply.h"

#include "protocol/ByteCursor.h"

bool LoginMatchReply::read(const uint8_t* data, size_t length, LoginMatchReply& out) {
    if (!data || length < kSize) return false;
    ByteCursor c(data, kSize);
    LoginMatchReply r;
    c.skip(4);
    c.readI32(r.gameId);
    if (!c.ok()) return false;
    out = r;
    return true;
}
