#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4014: a prop was used.
// Little-endian, packed; offsets from the first data byte.
struct MSG_DJResult {
    static constexpr size_t kSize = 16;

    int32_t userId = 0;  // at 0
    int32_t propId = 0;  // at 4
    int32_t count = 0;   // at 12, new owned count

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_DJResult& out);
};
