#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 10: a prop was used at the table.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserUseDJAction {
    static constexpr size_t kSize = 18;

    int32_t propId = 0;       // at 8, GameDJId
    uint8_t chair = 0;        // at 12, the user of the prop
    uint8_t targetChair = 0;  // at 13, see-through target; check before indexing
    uint8_t cardIndex = 0;    // at 14, check before indexing
    uint8_t cards[3] = {};    // at 15 + 1i, i < 3

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // A user chair outside 0..8 is refused.
    static bool read(const uint8_t* data, size_t len, MSG_UserUseDJAction& out);
};
