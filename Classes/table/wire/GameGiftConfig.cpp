/*
 * Decodes the five present prices, leaving out alone unless all are read.
 */
#include "table/wire/GameGiftConfig.h"

#include "protocol/ByteCursor.h"

bool GameGiftConfig::read(const uint8_t* data, size_t len, GameGiftConfig& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    GameGiftConfig r;
    bool ok = true;
    // Prices lie 8 bytes apart, from 4 to 36.
    for (size_t i = 0; i < 5; ++i) ok = ok && in.peekAt(4 + 8 * i, r.prices[i]);
    if (!ok) return false;
    out = r;
    return true;
}
