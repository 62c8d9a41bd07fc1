#pragma once

#include <cstddef>
#include <cstdint>

// Reply 5000: a cup was won.
// Little-endian, packed; offsets from the first data byte.
struct GameCupData {
    static constexpr size_t kSize = 24;

    int32_t userId = 0;  // at 0
    int32_t cupId = 0;   // at 4, 1..27
    int32_t level = 0;   // at 8
    int32_t gold = 0;    // at 16

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, GameCupData& out);
};
