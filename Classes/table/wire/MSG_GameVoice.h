#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reply 4021: a voice message (the sender's request head comes first).
// Little-endian, packed; offsets from the first data byte.
struct MSG_GameVoice {
    static constexpr size_t kSize = 49;  // the least that is read
    int32_t userId = 0;                  // at 45, the sender
    std::string text;                    // from 49 to the first zero byte or the end: the voice text

    // Reads a record of at least kSize bytes, every part bounded by the bytes
    // that arrived; false (out untouched) when fewer bytes arrived.
    static bool read(const uint8_t* data, size_t len, MSG_GameVoice& out);
};
