#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The request of command 1000 (type word 0): 363 bytes, packed, little-endian, every
// byte not named zero. Texts are cut to their stated number of characters and stay
// zero-terminated.
//   0 int32 0            4 int32 1            8 45 zero bytes
//  53 int32 platform id 57 int32 project id  61 version name[16] (14 chars)
//  77 int32 SDK user id 81 SDK user name[32] (30)
// 113 display name[32] (30)                 145 SDK time stamp[16] (14)
// 161 SDK signature[64] (62)                225 device id[64] (62)
// 289 display name again[32] (30)           321 34 zero bytes
// 355 int32 login type 359 4 zero bytes
class LoginRecord {
public:
    static constexpr size_t kSize = 363;
    static constexpr unsigned kCommand = 1000;
    static constexpr unsigned kType = 0;

    int32_t platformId = 0;
    int32_t projectId = 0;
    std::string versionName;
    int32_t sdkUserId = 0;
    std::string sdkUserName;
    // The social-network name for login type 1, else the nickname.
    std::string displayName;
    std::string sdkTimestamp;
    std::string sdkSign;
    std::string deviceId;
    int32_t loginType = 0;

    // The record as it goes on the wire: always kSize bytes.
    std::vector<uint8_t> toBytes() const;

    // At most maxBytes of text, never ending inside a UTF-8 character.
    static std::string cut(const std::string& text, size_t maxBytes);
};
