#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 324: a voice message in the hall chat.
// Little-endian, packed; offsets from the first data byte.
struct MSG_WRJH_VoiceChat {
    static constexpr size_t kSize = 85;  // the least that is read: the voice text may be empty

    int32_t userId = 0;  // at 0, sender
    std::string name;    // at 4, char[32]
    std::string voice;   // from 85 to its zero byte or the end of the data

    // Reads a record of at least kSize bytes, the text bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_WRJH_VoiceChat& out);
};
