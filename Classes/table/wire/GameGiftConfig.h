#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3009: present prices.
// Little-endian, packed; offsets from the first data byte.
struct GameGiftConfig {
    static constexpr size_t kSize = 64;

    int32_t prices[5] = {};  // at 4 + 8i, i < 5, gold price of present i + 1

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, GameGiftConfig& out);
};
