/*
 * Decodes one signed count through a local record; bytes past the fourth are accepted and ignored.
 */
#include "hall/wire/MSG_WRJH_OnlineNum.h"

#include "protocol/ByteCursor.h"

bool MSG_WRJH_OnlineNum::read(const uint8_t* data, size_t len, MSG_WRJH_OnlineNum& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_OnlineNum r;
    if (!in.peekAt(0, r.count)) return false;
    out = r;
    return true;
}
