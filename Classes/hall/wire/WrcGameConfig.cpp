/*
 * Gathers the rules from separate arrays, leaving bytes 62 to 89 unread. The ratio travels as 32
 * raw bits and is copied into the float with memcpy, which avoids an aliasing cast.
 */
#include "hall/wire/WrcGameConfig.h"

#include <cstring>

#include "protocol/ByteCursor.h"

bool WrcGameConfig::read(const uint8_t* data, size_t len, WrcGameConfig& out) {
    if (!data || len < kSize) return false;
    ByteCursor in(data, len);
    WrcGameConfig r;
    bool ok = true;
    for (int i = 0; ok && i < kWrcChipCount; ++i) ok = in.peekAt(4 * i, r.chips[i]);
    for (int i = 0; ok && i < kWrcAreaCount; ++i) {
        uint32_t bits = 0;
        ok = in.peekAt(20 + 2 * i, r.areaKind[i]) && in.peekAt(34 + 4 * i, bits) && in.peekAt(90 + 4 * i, r.maxBet[i]);
        std::memcpy(&r.ratio[i], &bits, sizeof bits);
    }
    if (!ok) return false;
    out = r;
    return true;
}
