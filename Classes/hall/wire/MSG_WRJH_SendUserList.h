#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One user of the hall's user list (49 bytes, repeated in reply 372).
// Little-endian, packed; offsets from the record's first byte.
struct MSG_WRJH_SendUserList {
    static constexpr size_t kSize = 49;

    int32_t userId = 0;  // at 0
    std::string name;    // at 4, char[32]
    uint8_t gender = 0;  // at 36
    int32_t faceId = 0;  // at 37, 0 the user's own picture, n > 0 built-in head n
    int64_t gold = 0;    // at 41

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_SendUserList& out);
};
