#pragma once

#include <cstddef>
#include <cstdint>

// Reply 360: how many users are in the hall.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_OnlineNum {
    static constexpr size_t kSize = 4;

    int32_t count = 0;  // at 0

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_OnlineNum& out);
};
