/*
 * Decodes the lone sender id into a local first, so a failed read cannot touch the caller's
 * record.
 */
#include "hall/wire/MSG_WRJH_HongBaoFail.h"

#include "protocol/ByteCursor.h"

bool MSG_WRJH_HongBaoFail::read(const uint8_t* data, size_t len, MSG_WRJH_HongBaoFail& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_HongBaoFail r;
    if (!in.peekAt(0, r.senderId)) return false;
    out = r;
    return true;
}
