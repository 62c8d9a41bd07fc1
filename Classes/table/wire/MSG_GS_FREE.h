#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 20: the table is between hands. Nothing beyond the sub id: the
// blinds come with the running hand (sub 21) and the hand start.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GS_FREE {
    static constexpr size_t kSize = 20;

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GS_FREE& out);
};
