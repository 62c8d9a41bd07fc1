#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 109: the user logged in elsewhere; the server's text follows.
// Little-endian, packed; offsets from the first data byte.
struct MSG_LoginOtherPlace {
    static constexpr size_t kSize = 4;  // the least that is read
    int32_t userId = 0;                 // at 0
    std::string text;                   // from 4 to the first zero byte or the end

    // Reads a record of at least kSize bytes, every part bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_LoginOtherPlace& out);
};
