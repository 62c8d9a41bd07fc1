#pragma once

#include <cstddef>
#include <cstdint>

#include "hall/logic/WrcConst.h"

// Reply 402: all users' bets on the seven areas so far.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_TSXZDataMsg {
    static constexpr size_t kSize = 28;

    int32_t areaTotals[kWrcAreaCount] = {};  // at 0

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_TSXZDataMsg& out);
};
