#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 1101, the update offer (531 bytes): kind byte at 0 (0 none, 1 optional,
// 2 or more forced), new version char[16] at 1, its description char[255] at 17,
// its download address char[259] at 272.
struct LoginVersionReply {
    static constexpr size_t kSize = 531;

    uint8_t kind = 0;
    std::string version;
    std::string description;
    std::string url;

    static bool read(const uint8_t* data, size_t length, LoginVersionReply& out);
};
