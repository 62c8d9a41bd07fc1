/*
 * Decodes the user id and the server's text behind it.
 */
#include "table/wire/MSG_LoginOtherPlace.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_LoginOtherPlace::read(const uint8_t* data, size_t len, MSG_LoginOtherPlace& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_LoginOtherPlace r;
    // A record of just four bytes passes a text length of 0.
    if (!in.peekAt(0, r.userId) || !in.seek(4) || !in.readFixedString(len - 4, r.text)) return false;
    out = std::move(r);
    return true;
}
