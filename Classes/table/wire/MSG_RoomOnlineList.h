#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reply 106: online counts of the rooms, len / 8 pairs (a remainder is ignored).
// Little-endian, packed; offsets from the first data byte.
struct MSG_RoomOnlineList {
    static constexpr size_t kSize = 8;  // the least that is read
    struct Room {
        int32_t gameId = 0;
        int32_t online = 0;
    };
    static constexpr size_t kEntrySize = 8;
    std::vector<Room> rooms;

    // Reads a record of at least kSize bytes, every part bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_RoomOnlineList& out);
};
