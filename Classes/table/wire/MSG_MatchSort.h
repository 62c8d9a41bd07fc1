#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// 4003 sub 9: the tournament ranking.
// Little-endian, packed; offsets from the first data byte.
struct MSG_MatchSort {
    static constexpr size_t kSize = 144;

    uint8_t rank[9] = {};          // at 8 + 1i, i < 9
    int32_t value[9] = {};         // at 17 + 4i, i < 9
    int32_t reward[9] = {};        // at 53 + 4i, i < 9
    int32_t killGold = 0;          // at 89
    uint8_t matchOver = 0;         // at 93
    uint8_t promotionOffered = 0;  // at 94
    int32_t promotionReward = 0;   // at 100
    std::string promotionName;     // at 112

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_MatchSort& out);
};
