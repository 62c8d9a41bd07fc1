/*
 * Decodes a cup win into a local record that replaces out only when complete.
 */
#include "table/wire/GameCupData.h"

#include "protocol/ByteCursor.h"

bool GameCupData::read(const uint8_t* data, size_t len, GameCupData& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    GameCupData r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    ok = ok && in.peekAt(4, r.cupId);
    ok = ok && in.peekAt(8, r.level);
    // Bytes 12 to 15 are skipped; gold ends at 20 of 24.
    ok = ok && in.peekAt(16, r.gold);
    if (!ok) return false;
    out = r;
    return true;
}
