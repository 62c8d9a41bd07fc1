#pragma once

#include <cstddef>
#include <cstdint>

// Reply 1109, a running tournament (44 bytes): int32 game id at 4, the game the user
// still plays in.
struct LoginMatchReply {
    static constexpr size_t kSize = 44;

    int32_t gameId = 0;

    static bool read(const uint8_t* data, size_t length, LoginMatchReply& out);
};
