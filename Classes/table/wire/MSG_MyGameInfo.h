#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 3003: the local player at this table; kept by the table logic and updated by 3504.
// Little-endian, packed; offsets from the first data byte.
struct MSG_MyGameInfo {
    static constexpr size_t kSize = 57;

    int32_t userId = 0;     // at 0
    std::string name;       // at 4, filled only by the tutorial
    uint8_t gender = 0;     // at 36
    int32_t seatCount = 0;  // at 41, seats of the table: 5, 6 or 9
    int32_t gems = 0;       // at 45
    int64_t gold = 0;       // at 49

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived or a field is out of range.
    // A seat count outside 1..9 is refused: it divides and indexes the seat model.
    static bool read(const uint8_t* data, size_t len, MSG_MyGameInfo& out);
};
