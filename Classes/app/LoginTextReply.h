#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Replies 1100 (server stopped) and 1106 (account barred): a 128-byte text at 0.
struct LoginTextReply {
    static constexpr size_t kSize = 128;

    std::string text;

    // Reads the record from a place of at least kSize bytes; false otherwise.
    static bool read(const uint8_t* data, size_t length, LoginTextReply& out);
};
