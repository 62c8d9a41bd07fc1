#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 5403: an invitation to another table.
// Little-endian, packed; offsets from the first data byte.
struct GameInviteMeData {
    static constexpr size_t kSize = 96;

    int32_t value0 = 0;        // at 0
    int32_t gameId = 0;        // at 4, game id of the inviter's table
    int32_t inviterId = 0;     // at 8
    int32_t invitedId = 0;     // at 12
    std::string inviterName;   // at 16
    std::string extraName;     // at 48
    int32_t value80 = 0;       // at 80
    int32_t value84 = 0;       // at 84
    int32_t value88 = 0;       // at 88
    int32_t closeSeconds = 0;  // at 92, seconds before the tip closes itself

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, GameInviteMeData& out);
};
