#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3508: gold given to a user.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserGoldPresent {
    static constexpr size_t kSize = 17;

    uint8_t kind = 0;    // at 0, 1 gold gift, 2 chip exchange
    int32_t userId = 0;  // at 1
    int64_t gold = 0;    // at 5
    int32_t amount = 0;  // at 13

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_UserGoldPresent& out);
};
