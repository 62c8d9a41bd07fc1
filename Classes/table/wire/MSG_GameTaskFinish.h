#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4031: a table task is finished.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameTaskFinish {
    static constexpr size_t kSize = 12;

    int32_t userId = 0;  // at 0
    int32_t value = 0;   // at 8

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GameTaskFinish& out);
};
