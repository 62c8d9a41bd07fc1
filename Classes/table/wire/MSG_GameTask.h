#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 4030: a table task.
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameTask {
    static constexpr size_t kSize = 12;  // the least that is read
    int32_t userId = 0;                  // at 0
    int32_t count = 0;                   // at 8
    std::string text;                    // from 12 to the first zero byte or the end

    // Reads a record of at least kSize bytes, every part bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GameTask& out);
};
