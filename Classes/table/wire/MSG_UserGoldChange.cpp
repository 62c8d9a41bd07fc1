/*
 * Decodes a balance record by fixed offsets, through a local copy.
 */
#include "table/wire/MSG_UserGoldChange.h"

#include "protocol/ByteCursor.h"

bool MSG_UserGoldChange::read(const uint8_t* data, size_t len, MSG_UserGoldChange& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    MSG_UserGoldChange r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.userId);
    // Bytes 4 to 11 are skipped; the gems start at 12.
    ok = ok && in.peekAt(12, r.gems);
    ok = ok && in.peekAt(16, r.gold);
    if (!ok) return false;
    out = r;
    return true;
}
