#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4008: a seat's auto-play changed.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameTrust {
    static constexpr size_t kSize = 5;

    int32_t userId = 0;  // at 0
    uint8_t trust = 0;   // at 4

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GameTrust& out);
};
