/*
 * Decodes reply 404, first the two per-area arrays and then the big winner, and moves the record
 * out once every read succeeded.
 */
#include "hall/wire/WrcRoundResult.h"

#include <cstring>
#include <utility>

#include "protocol/ByteCursor.h"

bool WrcRoundResult::read(const uint8_t* data, size_t len, WrcRoundResult& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    WrcRoundResult r;
    bool ok = true;
    for (int i = 0; ok && i < kWrcAreaCount; ++i) {
        uint32_t bits = 0;
        ok = in.peekAt(2 + 4 * i, bits) && in.peekAt(58 + 4 * i, r.myResult[i]);
        // The outcome arrives as the 32 bits of a float: memcpy reinterprets them, where an
        // assignment would convert the integer's value.
        std::memcpy(&r.areaOutcome[i], &bits, sizeof bits);
    }
    // The name is read from the cursor's position, hence the seek; 103 + 32 = 135, where
    // bigWinnerWin starts.
    ok = ok && in.peekAt(90, r.myTotalWin) && in.peekAt(94, r.bigWinnerId) && in.peekAt(98, r.bigWinnerGender) &&
         in.peekAt(99, r.bigWinnerFace) && in.seek(103) && in.readFixedString(32, r.bigWinnerName) &&
         in.peekAt(135, r.bigWinnerWin);
    if (!ok) return false;
    out = std::move(r);
    return true;
}
