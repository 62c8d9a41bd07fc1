#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3005: the table login is complete.
// Little-endian, packed; offsets from the first data byte.
struct MSG_LoginFinished {
    static constexpr size_t kSize = 17;

    int32_t roomGameId = 0;    // at 4
    int32_t handCount = 0;     // at 12, hands played in this room
    uint8_t cipherSwitch = 0;  // at 16, non-zero: switch the connection to the session key

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_LoginFinished& out);
};
