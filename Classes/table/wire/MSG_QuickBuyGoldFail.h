#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4042: a quick buy failed.
// Little-endian, packed; offsets from the first data byte.
struct MSG_QuickBuyGoldFail {
    static constexpr size_t kSize = 1;

    uint8_t reason = 0;  // at 0, 2 = the payment failed

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_QuickBuyGoldFail& out);
};
