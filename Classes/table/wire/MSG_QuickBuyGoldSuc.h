#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4041: a quick buy succeeded.
// Little-endian, packed; offsets from the first data byte.
struct MSG_QuickBuyGoldSuc {
    static constexpr size_t kSize = 8;

    int32_t value = 0;  // at 4

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_QuickBuyGoldSuc& out);
};
