/*
 * Reads two parallel seven-entry arrays in one loop, so area 6 comes from offsets 24 and 52, into
 * a local copied out on success.
 */
#include "hall/wire/MSG_WC_UserXZResult.h"

#include "protocol/ByteCursor.h"

bool MSG_WC_UserXZResult::read(const uint8_t* data, size_t len, MSG_WC_UserXZResult& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_WC_UserXZResult r;
    for (int i = 0; i < kWrcAreaCount; ++i)
        if (!in.peekAt(4 * i, r.areaTotals[i]) || !in.peekAt(28 + 4 * i, r.myBets[i])) return false;
    if (!in.peekAt(56, r.gold)) return false;
    out = r;
    return true;
}
