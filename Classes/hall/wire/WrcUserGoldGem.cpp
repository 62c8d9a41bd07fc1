/*
 * Decodes reply 320, whose two fields fill all 12 bytes: gems in 0 to 3, gold in 4 to 11.
 */
#include "hall/wire/WrcUserGoldGem.h"

#include "protocol/ByteCursor.h"

bool WrcUserGoldGem::read(const uint8_t* data, size_t len, WrcUserGoldGem& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    WrcUserGoldGem r;
    if (!in.peekAt(0, r.gems) || !in.peekAt(4, r.gold)) return false;
    out = r;
    return true;
}
