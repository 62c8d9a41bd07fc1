#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 3502: a user enters the table.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GC_UserBaseInfo {
    static constexpr size_t kSize = 65;

    int32_t userId = 0;     // at 0
    std::string name;       // at 4
    uint8_t gender = 0;     // at 36, 0 male
    int32_t vipLevel = 0;   // at 37
    int32_t vipValue = 0;   // at 41, positive shows the special badge
    int32_t sysFaceId = 0;  // at 45
    int32_t keptValue = 0;  // at 53, kept with the player
    int32_t chair = 0;      // at 57, not range-checked: check before indexing
    int32_t status = 0;     // at 61, USER_STATUS

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GC_UserBaseInfo& out);
};
