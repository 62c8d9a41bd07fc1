#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4003: the head of every in-hand message.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GamePlayingHead {
    static constexpr size_t kSize = 8;

    int32_t subId = 0;  // at 4

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GamePlayingHead& out);
};
