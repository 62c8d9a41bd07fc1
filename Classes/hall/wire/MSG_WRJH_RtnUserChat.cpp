/*
 * Mixes cursor and absolute reads: the name needs the seek to 4, while the index is fetched
 * straight from offset 36.
 */
#include "hall/wire/MSG_WRJH_RtnUserChat.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_WRJH_RtnUserChat::read(const uint8_t* data, size_t len, MSG_WRJH_RtnUserChat& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_RtnUserChat r;
    if (!in.peekAt(0, r.userId) || !in.seek(4) || !in.readFixedString(32, r.name) || !in.peekAt(36, r.index))
        return false;
    out = std::move(r);
    return true;
}
