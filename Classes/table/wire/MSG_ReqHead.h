#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ByteWriter;

// The head of every table request except the login: the session key text in
// 33 bytes (always terminated), two zero words and four zero bytes.
struct MSG_ReqHead {
    static constexpr size_t kSize = 45;
    static constexpr size_t kKeySize = 33;

    std::string sessionKey;  // at 0, at most 32 bytes are sent

    void write(ByteWriter& w) const;
    // Reads the head of a request; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_ReqHead& out);
};
