#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 20: the table is between hands.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GS_FREE {
    static constexpr size_t kSize = 20;

    int32_t smallBlind = 0;  // at 12
    int32_t bigBlind = 0;    // at 16

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GS_FREE& out);
};
