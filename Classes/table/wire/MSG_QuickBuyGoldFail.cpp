/*
 * Decodes the reason byte of a failed quick buy.
 */
#include "table/wire/MSG_QuickBuyGoldFail.h"

#include "protocol/ByteCursor.h"

bool MSG_QuickBuyGoldFail::read(const uint8_t* data, size_t len, MSG_QuickBuyGoldFail& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_QuickBuyGoldFail r;
    bool ok = true;
    // No range check: a reason unknown to the caller still arrives.
    ok = ok && in.peekAt(0, r.reason);
    if (!ok) return false;
    out = r;
    return true;
}
