#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 6: a betting round ends.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameTurnEnd {
    static constexpr size_t kSize = 45;

    uint8_t potCount = 0;  // at 8
    int32_t pots[9] = {};  // at 9 + 4i, i < 9

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // More than nine pots is refused.
    static bool read(const uint8_t* data, size_t len, MSG_GameTurnEnd& out);
};
