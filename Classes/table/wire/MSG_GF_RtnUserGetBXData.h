#pragma once

#include <cstddef>
#include <cstdint>

// Reply 5202: the table lottery prizes; prize 0 is the drawn card's.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GF_RtnUserGetBXData {
    static constexpr size_t kSize = 50;

    int32_t gold[5] = {};  // at 10 + 8i, i < 5
    int32_t gems[5] = {};  // at 14 + 8i, i < 5

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GF_RtnUserGetBXData& out);
};
