#pragma once

#include <cstdint>

// One quick-buy gold item of the game's configuration.
struct _shopinfos {
    int32_t index = 0;     // its position 0..5 in the configuration; the request carries it
    int32_t gold = 0;      // the gold it gives
    int32_t gemPrice = 0;  // the gems it costs
    int32_t place = 0;     // 0..5 on the page: by gem price, of equal prices the lower index first
};
