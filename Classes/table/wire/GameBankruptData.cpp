/*
 * Fills a local record field by field and copies it to out after the last read succeeds, so out
 * never holds a half-read offer.
 */
#include "table/wire/GameBankruptData.h"

#include "protocol/ByteCursor.h"

bool GameBankruptData::read(const uint8_t* data, size_t len, GameBankruptData& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    GameBankruptData r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    ok = ok && in.peekAt(4, r.presentGold);
    ok = ok && in.peekAt(8, r.noticeCount);
    ok = ok && in.peekAt(12, r.remainingSeconds);
    ok = ok && in.peekAt(16, r.chargeLevel);
    if (!ok) return false;
    out = r;
    return true;
}
