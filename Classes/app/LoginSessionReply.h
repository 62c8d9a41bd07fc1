#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 1105, the session key block (37 bytes): int32 user id at 0, key char[33] at 4.
// The key is a secret: never log it.
struct LoginSessionReply {
    static constexpr size_t kSize = 37;
    static constexpr size_t kKeySize = 33;

    int32_t userId = 0;
    // At most 32 characters (the last byte of the field always ends it).
    std::string key;

    static bool read(const uint8_t* data, size_t length, LoginSessionReply& out);
};
