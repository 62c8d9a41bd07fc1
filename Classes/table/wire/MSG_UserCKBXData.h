#pragma once

#include <cstddef>
#include <cstdint>

// Reply 5200: the table lottery state.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserCKBXData {
    static constexpr size_t kSize = 10;

    uint8_t vipLevel = 0;      // at 0
    uint8_t chooseStatus = 0;  // at 1, 1 = a card may be drawn now
    int32_t current = 0;       // at 2
    int32_t total = 0;         // at 6

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_UserCKBXData& out);
};
