#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 362: a red packet was sent; its system chat text follows.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_HongBao {
    static constexpr size_t kSize = 8;  // the least that is read: the text may be empty

    int32_t senderId = 0;  // at 0
    std::string text;      // from 8 to the first zero byte or the end of the data

    // Reads a record of at least kSize bytes, the text bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_HongBao& out);
};
