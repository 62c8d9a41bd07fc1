#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 322: an emoji or quick phrase in the hall chat.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_RtnUserChat {
    static constexpr size_t kSize = 40;

    int32_t userId = 0;  // at 0, sender
    std::string name;    // at 4, char[32]
    int32_t index = 0;   // at 36, emoji or phrase index

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_RtnUserChat& out);
};
