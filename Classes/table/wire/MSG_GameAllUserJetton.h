#pragma once

#include <cstddef>
#include <cstdint>

// 4003 sub 2: hand chips of every chair.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameAllUserJetton {
    static constexpr size_t kSize = 44;

    int32_t handChips[9] = {};  // at 8 + 4i, i < 9

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GameAllUserJetton& out);
};
