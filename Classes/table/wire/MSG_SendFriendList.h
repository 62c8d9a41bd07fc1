#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One invitable friend of reply 5352.
// Little-endian, packed; offsets from the first data byte.
struct MSG_SendFriendList {
    static constexpr size_t kSize = 41;

    int32_t userId = 0;     // at 0
    std::string name;       // at 4
    uint8_t gender = 0;     // at 36, non-zero selects the second default head
    int32_t sysFaceId = 0;  // at 37, 1..6 a built-in head, else the user's own picture

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_SendFriendList& out);
};
