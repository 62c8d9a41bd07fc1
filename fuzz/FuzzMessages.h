#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The input of the message fuzz targets: a run of messages, each a u16 command
// id, a u16 length (both little-endian) and that many bytes of data. A length
// past the end takes what is left, so every input is some run of messages.
struct FuzzMessage {
    uint32_t command = 0;
    std::vector<char> data;
};

inline std::vector<FuzzMessage> splitMessages(const uint8_t* bytes, size_t size, size_t most) {
    std::vector<FuzzMessage> out;
    size_t at = 0;
    while (size - at >= 4 && out.size() < most) {
        FuzzMessage m;
        m.command = static_cast<uint32_t>(bytes[at] | (bytes[at + 1] << 8));
        size_t length = static_cast<size_t>(bytes[at + 2] | (bytes[at + 3] << 8));
        at += 4;
        if (length > size - at) length = size - at;
        m.data.assign(bytes + at, bytes + at + length);
        at += length;
        out.push_back(std::move(m));
    }
    return out;
}
