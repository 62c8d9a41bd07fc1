#pragma once

#include <cstddef>
#include <cstdint>

// Reply 305: the hall login is complete.
// Little-endian, packed; offsets from the first data byte.
struct WrcLoginFinished {
    static constexpr size_t kSize = 5;
    static constexpr size_t kCipherSwitchAt = 4;

    uint8_t cipherSwitch = 0;  // at 4, not 0: switch the connection to the session key

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, WrcLoginFinished& out);
};
