#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3504: a user's gems and gold changed.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserGoldChange {
    static constexpr size_t kSize = 24;

    int32_t userId = 0;  // at 0
    int32_t gems = 0;    // at 12
    int64_t gold = 0;    // at 16

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_UserGoldChange& out);
};
