/*
 * Decodes the value reported by a successful quick buy.
 */
#include "table/wire/MSG_QuickBuyGoldSuc.h"

#include "protocol/ByteCursor.h"

bool MSG_QuickBuyGoldSuc::read(const uint8_t* data, size_t len, MSG_QuickBuyGoldSuc& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_QuickBuyGoldSuc r;
    bool ok = true;
    // The first four bytes are skipped but still count toward kSize.
    ok = ok && in.peekAt(4, r.value);
    if (!ok) return false;
    out = r;
    return true;
}
