#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 7: the next community cards.
// Little-endian, packed; offsets from the first data byte.
struct MSG_NewTurnStart {
    static constexpr size_t kSize = 16;

    uint8_t round = 0;      // at 9, 2 = the flop
    uint8_t openCount = 0;  // at 10, board cards open after this round
    uint8_t cards[5] = {};  // at 11 + 1i, i < 5

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // More than five open cards is refused.
    static bool read(const uint8_t* data, size_t len, MSG_NewTurnStart& out);
};
