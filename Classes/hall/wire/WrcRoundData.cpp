/*
 * Decodes reply 401 with absolute peeks around one sequential run, into a local record copied out
 * only when every step succeeded.
 */
#include "hall/wire/WrcRoundData.h"

#include "protocol/ByteCursor.h"

bool WrcRoundData::read(const uint8_t* data, size_t len, WrcRoundData& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    WrcRoundData r;
    bool ok = in.peekAt(0, r.kind) && in.peekAt(1, r.clock) && in.peekAt(3, r.length) && in.peekAt(5, r.pushSpaceTime);
    // The run from 7 takes 5+2+2+1+5+1+5 = 21 bytes and ends at 28, where areaTotals starts, so
    // its order must follow the layout.
    ok = ok && in.seek(7) && in.readBytes(r.publicCards, 5) && in.readBytes(r.bankerCards, 2) &&
         in.readBytes(r.playerCards, 2) && in.readU8(r.bankerType) && in.readBytes(r.bankerBest, 5) &&
         in.readU8(r.playerType) && in.readBytes(r.playerBest, 5);
    for (int i = 0; ok && i < kWrcAreaCount; ++i) ok = in.peekAt(28 + 4 * i, r.areaTotals[i]);
    ok = ok && in.peekAt(56, r.winner);
    if (!ok) return false;
    out = r;
    return true;
}
