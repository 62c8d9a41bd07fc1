#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 1: one chair's hand chips.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameJetton {
    static constexpr size_t kSize = 13;

    uint8_t chair = 0;      // at 8
    int32_t handChips = 0;  // at 9

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // A chair outside 0..8 is refused.
    static bool read(const uint8_t* data, size_t len, MSG_GameJetton& out);
};
