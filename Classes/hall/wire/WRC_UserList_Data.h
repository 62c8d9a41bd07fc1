#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One user of the hall's user list as the session keeps it (50 bytes: the 49 of a 372
// user, then whether its picture was asked for).
struct WRC_UserList_Data {
    static constexpr size_t kSize = 50;

    int32_t userId = 0;        // at 0
    std::string name;          // at 4, char[32], zero-terminated
    uint8_t gender = 0;        // at 36, 1 selects the second default head
    int32_t faceId = 0;        // at 37, 0 the user's own picture, n > 0 built-in head n
    int64_t gold = 0;          // at 41
    uint8_t pictureAsked = 0;  // at 49, set once a picture download was asked for
};
