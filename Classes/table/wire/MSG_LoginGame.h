#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ByteWriter;

// The table login (command 3001, or 3002 when following a friend; type word
// 0, no request head). Little-endian, packed.
struct MSG_LoginGame {
    static constexpr size_t kSize = 61;
    static constexpr size_t kKeySize = 33;

    int32_t gameId = 0;      // at 4, the table game id (0 for a quick start)
    std::string sessionKey;  // at 8, at most 32 bytes are sent
    int32_t seatCount = 0;   // at 41, the preferred seat count
    int32_t target = 0;      // at 45, the followed user id, or a game id (quick start)

    void write(ByteWriter& w) const;
    static bool read(const uint8_t* data, size_t len, MSG_LoginGame& out);
};
