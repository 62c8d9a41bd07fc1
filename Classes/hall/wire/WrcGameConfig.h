#pragma once

#include <cstddef>
#include <cstdint>

#include "hall/logic/WrcConst.h"

// Reply 400: the hall's table rules.
// Little-endian, packed; offsets from the first data byte.
struct WrcGameConfig {
    static constexpr size_t kSize = 118;

    int32_t chips[kWrcChipCount] = {};      // at 0, values of the five chip buttons
    uint16_t areaKind[kWrcAreaCount] = {};  // at 20
    float ratio[kWrcAreaCount] = {};        // at 34, payout ratio
    int32_t maxBet[kWrcAreaCount] = {};     // at 90, most one user may bet per round

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcGameConfig& out);
};
