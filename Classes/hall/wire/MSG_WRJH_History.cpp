/*
 * Sizes the vector from a one-byte count, so a wrong count costs at most 255 entries before the
 * read of the codes fails.
 */
#include "hall/wire/MSG_WRJH_History.h"

#include <utility>

#include "protocol/ByteCursor.h"

bool MSG_WRJH_History::read(const uint8_t* data, size_t len, MSG_WRJH_History& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    uint8_t count = 0;
    if (!in.readU8(count)) return false;
    MSG_WRJH_History r;
    r.winners.resize(count);
    if (!in.readBytes(r.winners.data(), count)) return false;
    out = std::move(r);
    return true;
}
