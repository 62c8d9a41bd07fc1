/*
 * Bounds the text by what follows the 8-byte minimum: 20 bytes of data leave at most 12 for the
 * text.
 */
#include "hall/wire/MSG_WRJH_HongBao.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_WRJH_HongBao::read(const uint8_t* data, size_t len, MSG_WRJH_HongBao& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_HongBao r;
    if (!in.peekAt(0, r.senderId) || !in.seek(kSize) || !in.readFixedString(len - kSize, r.text)) return false;
    out = std::move(r);
    return true;
}
