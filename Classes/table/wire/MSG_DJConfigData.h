#pragma once

#include <cstddef>
#include <cstdint>

// Reply 3011, once per prop: one entry of the prop catalogue, sent as JSON
// text {"id", "enabled", "bc", "price", "cards": [up to 3 integers]}.
struct MSG_DJConfigData {
    int32_t id = 0;
    int32_t enabled = 0;
    int32_t bc = 0;
    int32_t price = 0;
    int32_t cards[3] = {0, 0, 0};  // missing entries are 0

    // Parses the text (it ends at the first zero byte or at len); missing keys
    // read as 0. False (out untouched) when the text is no JSON object.
    static bool read(const uint8_t* data, size_t len, MSG_DJConfigData& out);
};
