/*
 * Fills seven 4-byte totals in area order, the last from bytes 24 to 27, which is why 28 bytes are
 * required.
 */
#include "hall/wire/MSG_WRJH_TSXZDataMsg.h"

#include "protocol/ByteCursor.h"

bool MSG_WRJH_TSXZDataMsg::read(const uint8_t* data, size_t len, MSG_WRJH_TSXZDataMsg& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WRJH_TSXZDataMsg r;
    for (int i = 0; i < kWrcAreaCount; ++i)
        if (!in.peekAt(4 * i, r.areaTotals[i])) return false;
    out = r;
    return true;
}
