#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 5: the result of a seat's action.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserOPResult {
    static constexpr size_t kSize = 22;

    uint8_t chair = 0;     // at 8
    uint8_t op = 0;        // at 9, one OP_ bit
    int32_t roundBet = 0;  // at 10
    int32_t stack = 0;     // at 14
    int32_t added = 0;     // at 18, amount added by this action

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // A chair outside 0..8 is refused.
    static bool read(const uint8_t* data, size_t len, MSG_UserOPResult& out);
};
