#pragma once

#include <cstddef>
#include <cstdint>

#include "hall/logic/WrcConst.h"

// Reply 401: one record per round phase.
// Little-endian, packed; offsets from the first data byte.
struct WrcRoundData {
    static constexpr size_t kSize = 57;
    enum Kind : uint8_t { KIND_BETTING = 1, KIND_RESULT = 2 };

    uint8_t kind = 0;                        // at 0
    uint16_t clock = 0;                      // at 1, seconds left
    uint16_t length = 0;                     // at 3, full length of the phase
    uint16_t pushSpaceTime = 0;              // at 5, chip push interval
    uint8_t publicCards[5] = {};             // at 7
    uint8_t bankerCards[2] = {};             // at 12
    uint8_t playerCards[2] = {};             // at 14
    uint8_t bankerType = 0;                  // at 16
    uint8_t bankerBest[5] = {};              // at 17
    uint8_t playerType = 0;                  // at 22
    uint8_t playerBest[5] = {};              // at 23
    int32_t areaTotals[kWrcAreaCount] = {};  // at 28, all users' bets
    uint8_t winner = 0;                      // at 56, WrcWinner

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcRoundData& out);
};
