#pragma once

#include <cstddef>
#include <cstdint>

// Reply 320: the user's gems and gold changed.
// Little-endian, packed; offsets from the first data byte.
struct WrcUserGoldGem {
    static constexpr size_t kSize = 12;

    int32_t gems = 0;  // at 0
    int64_t gold = 0;  // at 4

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcUserGoldGem& out);
};
