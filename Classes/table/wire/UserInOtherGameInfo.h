#pragma once

#include <cstddef>
#include <cstdint>

// Reply 110: the user is held by another game.
// Little-endian, packed; offsets from the first data byte.
struct UserInOtherGameInfo {
    static constexpr size_t kSize = 44;

    int32_t kind = 0;     // at 0, 1 = a running tournament
    int32_t matchId = 0;  // at 8, tournament id

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, UserInOtherGameInfo& out);
};
