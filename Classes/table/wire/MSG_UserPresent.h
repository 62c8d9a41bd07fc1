#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4071: a present was sent.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserPresent {
    static constexpr size_t kSize = 13;

    uint8_t kind = 0;        // at 0
    int32_t senderId = 0;    // at 1
    int32_t receiverId = 0;  // at 5
    int32_t giftIndex = 0;   // at 9

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_UserPresent& out);
};
