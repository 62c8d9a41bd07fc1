#pragma once

#include <cstddef>
#include <cstdint>

#include "hall/logic/WrcConst.h"

// Reply 421: the answer to the bet request 420.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WC_UserXZResult {
    static constexpr size_t kSize = 64;

    int32_t areaTotals[kWrcAreaCount] = {};  // at 0, all users' bets after mine
    int32_t myBets[kWrcAreaCount] = {};      // at 28, my confirmed bets
    int64_t gold = 0;                        // at 56, my gold after the bet

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WC_UserXZResult& out);
};
