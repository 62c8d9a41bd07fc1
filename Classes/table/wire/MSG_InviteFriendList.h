#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "table/wire/MSG_SendFriendList.h"

// Reply 5352: len / 41 invitable friends (a remainder is ignored).
// Little-endian, packed; offsets from the first data byte.
struct MSG_InviteFriendList {
    static constexpr size_t kSize = MSG_SendFriendList::kSize;  // at least one friend
    std::vector<MSG_SendFriendList> friends;

    // Reads a record of at least kSize bytes, every part bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_InviteFriendList& out);
};
