#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 4: a seat's turn starts.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserStartOP {
    static constexpr size_t kSize = 27;

    uint8_t round = 0;       // at 8
    uint8_t chair = 0;       // at 9, the acting chair
    uint8_t opMask = 0;      // at 10, allowed OP_ bits
    int32_t stack = 0;       // at 11, also the raise ceiling
    int32_t ownBet = 0;      // at 15
    int32_t toCall = 0;      // at 19
    int32_t highestBet = 0;  // at 23

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // An acting chair outside 0..8 is refused.
    static bool read(const uint8_t* data, size_t len, MSG_UserStartOP& out);
};
