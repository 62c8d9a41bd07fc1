#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 4020: a typed chat text.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GC_RoomSysInfo {
    static constexpr size_t kSize = 17;  // the least that is read
    int32_t userId = 0;                  // at 1
    std::string text;                    // from 17 to the first zero byte or the end

    // Reads a record of at least kSize bytes, every part bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GC_RoomSysInfo& out);
};
