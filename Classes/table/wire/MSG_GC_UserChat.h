#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4009: an emoji or a quick phrase.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GC_UserChat {
    static constexpr size_t kSize = 20;

    int32_t userId = 0;  // at 0
    int32_t chair = 0;   // at 12, not range-checked: check before indexing
    int32_t index = 0;   // at 16, 1..24 emoji, 52..77 quick phrase

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GC_UserChat& out);
};
