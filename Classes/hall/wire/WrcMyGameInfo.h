#pragma once

#include <cstddef>
#include <cstdint>

// Reply 303: the hall's record of the signed-in user.
// Little-endian, packed; offsets from the first data byte.
struct WrcMyGameInfo {
    static constexpr size_t kSize = 61;

    int32_t userId = 0;  // at 0
    int32_t gems = 0;    // at 49
    int64_t gold = 0;    // at 53

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcMyGameInfo& out);
};
