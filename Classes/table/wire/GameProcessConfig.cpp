/*
 * Decodes one flag and keeps a copy of the entire record.
 */
#include "table/wire/GameProcessConfig.h"

#include "protocol/ByteCursor.h"

bool GameProcessConfig::read(const uint8_t* data, size_t len, GameProcessConfig& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    GameProcessConfig r;
    bool ok = true;
    ok = ok && in.peekAt(0, r.funStatusOn);
    // Starts at 0 again, so an index into raw equals the record offset.
    for (size_t i = 0; i < 80; ++i) ok = ok && in.peekAt(0 + 1 * i, r.raw[i]);
    if (!ok) return false;
    out = r;
    return true;
}
