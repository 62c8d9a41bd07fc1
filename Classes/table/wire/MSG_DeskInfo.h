#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4002: the desk state.
// Little-endian, packed; offsets from the first data byte.
struct MSG_DeskInfo {
    static constexpr size_t kSize = 10;

    uint8_t handRunning = 0;  // at 9

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_DeskInfo& out);
};
