#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One 304-byte room record of login reply 1104 (little-endian, packed):
// kind@0, level@4, game id@8, online@12 (int32 each), name char[32]@16,
// settings JSON char[256]@48 (zero-terminated).
struct GameRoomInfo {
    static constexpr size_t kRecordSize = 304;
    static constexpr int kNormal = 0;
    static constexpr int kMatch = 1;

    int32_t kind = 0;
    int32_t level = 0;
    int32_t gameId = 0;
    int32_t online = 0;
    std::string name;
    std::string json;

    // Reads one record from the front of data; false when fewer than 304 bytes are there.
    static bool read(const uint8_t* data, size_t length, GameRoomInfo& out);
};
