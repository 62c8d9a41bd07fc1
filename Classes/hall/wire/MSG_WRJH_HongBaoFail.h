#pragma once

#include <cstddef>
#include <cstdint>

// Reply 363: a red packet could not be sent.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_HongBaoFail {
    static constexpr size_t kSize = 4;

    int32_t senderId = 0;  // at 0

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_HongBaoFail& out);
};
