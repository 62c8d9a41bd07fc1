#pragma once

#include <cstddef>
#include <cstdint>

// Reply 5300: bankruptcy relief is offered.
// Little-endian, packed; offsets from the first data byte.
struct GameBankruptData {
    static constexpr size_t kSize = 20;

    int32_t userId = 0;            // at 0
    int32_t presentGold = 0;       // at 4
    int32_t noticeCount = 0;       // at 8
    int32_t remainingSeconds = 0;  // at 12
    int32_t chargeLevel = 0;       // at 16, 1-based gem package

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, GameBankruptData& out);
};
