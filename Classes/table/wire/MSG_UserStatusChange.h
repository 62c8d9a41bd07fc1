#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3503: a user changes status.
// Little-endian, packed; offsets from the first data byte.
struct MSG_UserStatusChange {
    static constexpr size_t kSize = 16;

    int32_t userId = 0;     // at 0
    int32_t chair = 0;      // at 4, not range-checked: check before indexing
    int32_t keptValue = 0;  // at 8
    int32_t status = 0;     // at 12, USER_STATUS

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_UserStatusChange& out);
};
