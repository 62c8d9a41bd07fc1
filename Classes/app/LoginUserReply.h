#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 1102, the user (75 bytes): int32 user id at 0, nickname char[32] at 4,
// gender byte at 36, int32 face id at 37, int32 gems at 49, int64 gold at 53,
// int32 game count at 61, tutorial-done byte at 73, registered-now byte at 74.
struct LoginUserReply {
    static constexpr size_t kSize = 75;

    uint32_t userId = 0;
    std::string nickname;
    uint8_t gender = 0;
    int32_t faceId = 0;
    int32_t gems = 0;
    int64_t gold = 0;
    int32_t gameCount = 0;
    uint8_t teachDone = 0;
    uint8_t registered = 0;

    static bool read(const uint8_t* data, size_t length, LoginUserReply& out);
};
