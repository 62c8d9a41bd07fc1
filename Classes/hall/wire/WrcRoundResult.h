#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hall/logic/WrcConst.h"

// Reply 404: the settled round.
// Little-endian, packed; offsets from the first data byte.
struct WrcRoundResult {
    static constexpr size_t kSize = 139;

    float areaOutcome[kWrcAreaCount] = {};  // at 2, above 0 won, below 0 lost
    int32_t myResult[kWrcAreaCount] = {};   // at 58, my win (+) or loss (-) per area
    int32_t myTotalWin = 0;                 // at 90
    int32_t bigWinnerId = 0;                // at 94, 0 = none
    uint8_t bigWinnerGender = 0;            // at 98
    int32_t bigWinnerFace = 0;              // at 99
    std::string bigWinnerName;              // at 103, char[32]
    int32_t bigWinnerWin = 0;               // at 135

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcRoundResult& out);
};
