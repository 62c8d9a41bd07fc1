#define OPENSSL_SUPPRESS_DEPRECATED
#include "peer/frame/FrameCodec.h"

#include <openssl/des.h>

#include <cstring>

namespace peer {

uint32_t FrameCodec::Crc32(const uint8_t* data, size_t n) {
    // Bit by bit: slower than a table, and independent of the client's table.
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void FrameCodec::Des(const std::string& keyText, const uint8_t* in, uint8_t* out, size_t n, bool encipher) {
    DES_cblock key = {0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 8 && i < keyText.size(); ++i) key[i] = static_cast<unsigned char>(keyText[i]);
    DES_key_schedule ks;
    DES_set_key_unchecked(&key, &ks);
    for (size_t off = 0; off + 8 <= n; off += 8) {
        DES_cblock a;
        DES_cblock b;
        std::memcpy(a, in + off, 8);
        DES_ecb_encrypt(&a, &b, &ks, encipher ? DES_ENCRYPT : DES_DECRYPT);
        std::memcpy(out + off, b, 8);
    }
}

void FrameCodec::PutU32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t FrameCodec::GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

Bytes FrameCodec::Body(uint32_t type, uint32_t command, const Bytes& data) {
    Bytes body;
    PutU32(body, type);
    PutU32(body, command);
    PutU32(body, static_cast<uint32_t>(data.size()));
    body.insert(body.end(), data.begin(), data.end());
    while (body.size() % 8 != 0 || body.size() < 16) body.push_back(0);
    return body;
}

Bytes FrameCodec::Wrap(const Bytes& plain, bool des, bool crc, const std::string& keyText) {
    Bytes body = plain;
    uint32_t flags = 0;
    if (des) {
        while (body.size() % 8 != 0) body.push_back(0);
        Des(keyText, body.data(), body.data(), body.size(), true);
        flags |= FLAG_DES;
    }
    uint32_t sum = 0;
    if (crc) {
        sum = Crc32(body.data(), body.size());
        flags |= FLAG_CRC;
    }
    static const char magic[8] = {'{', '3', '&', 'Q', '1', 'v', 'X', '9'};
    Bytes frame(magic, magic + 8);
    PutU32(frame, static_cast<uint32_t>(body.size()));
    PutU32(frame, static_cast<uint32_t>(body.size() + HEAD_SIZE));
    PutU32(frame, flags);
    PutU32(frame, sum);
    frame.insert(frame.end(), 8, 0);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes FrameCodec::Encode(uint32_t type, uint32_t command, const Bytes& data, bool des, bool crc,
                         const std::string& keyText) {
    return Wrap(Body(type, command, data), des, crc, keyText);
}

}  // namespace peer
