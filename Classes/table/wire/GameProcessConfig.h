#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3008: the fun-status settings, kept whole.
// Little-endian, packed; offsets from the first data byte.
struct GameProcessConfig {
    static constexpr size_t kSize = 80;

    int32_t funStatusOn = 0;  // at 0, 1 = fun statuses on
    uint8_t raw[80] = {};     // at 0 + 1i, i < 80, the whole record for the thresholds

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, GameProcessConfig& out);
};
