#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace peer {

using Bytes = std::vector<uint8_t>;

// The server side's own encoder of the binary frame of the login and game
// connections: 32-byte head ("{3&Q1vX9", body length, frame length, flags,
// CRC-32, 8 reserved bytes) and the body {type, command, n, data, zero pad}.
// Written apart from the client's code so that a fault there shows up here.
class FrameCodec {
public:
    enum : uint32_t { FLAG_DES = 1, FLAG_CRC = 2 };
    static constexpr unsigned HEAD_SIZE = 32;

    // CRC-32, polynomial 0x04C11DB7, not reflected, initial 0, no final XOR.
    static uint32_t Crc32(const uint8_t* data, size_t n);
    // Single DES, ECB, key = first 8 bytes of keyText; n must be a multiple of 8.
    static void Des(const std::string& keyText, const uint8_t* in, uint8_t* out, size_t n, bool encipher);

    // The plain body: type, command, data length, data, zero padding to a
    // multiple of 8 (at least 16 bytes).
    static Bytes Body(uint32_t type, uint32_t command, const Bytes& data);
    // A whole frame around body (enciphered first when des, then checked).
    static Bytes Wrap(const Bytes& body, bool des, bool crc, const std::string& keyText);
    static Bytes Encode(uint32_t type, uint32_t command, const Bytes& data, bool des, bool crc,
                        const std::string& keyText);
    static void PutU32(Bytes& out, uint32_t v);
    static uint32_t GetU32(const uint8_t* p);
};

}  // namespace peer
