#pragma once

#include <cstddef>
#include <cstdint>

// Reply 5401: result of an invitation.
// Little-endian, packed; offsets from the first data byte.
struct MSG_InviteFriendResult {
    static constexpr size_t kSize = 13;

    int32_t value0 = 0;  // at 0
    int32_t value4 = 0;  // at 4
    uint8_t result = 0;  // at 12, 5 = ask the lobby server to invite

    // Reads a record of at least kSize bytes; false (out untouched) when
    // fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_InviteFriendResult& out);
};
