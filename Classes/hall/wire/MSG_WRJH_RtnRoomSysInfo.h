#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 323: a typed text in the hall chat.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_RtnRoomSysInfo {
    static constexpr size_t kSize = 37;  // the least that is read: the text may be empty

    int32_t userId = 0;  // at 1, sender
    std::string name;    // at 5, char[32]
    std::string text;    // from 37 to the first zero byte or the end of the data

    // Reads a record of at least kSize bytes, the text bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_RtnRoomSysInfo& out);
};
