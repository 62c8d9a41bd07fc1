/*
 * Computes the frame checksum from tables built once and then only read. GetCrc32 adds the
 * object's lock around Compute, which keeps its state in locals.
 */
#include "net/CCCrc32.h"

#include "net/CCAutoMutex.h"

namespace {

// Slicing by eight: entry[k][b] is the CRC of byte b followed by k zero bytes,
// so eight input bytes fold into the CRC with eight look-ups.
struct Crc32Table {
    uint32_t entry[8][256];
    Crc32Table() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i << 24;
            // The polynomial is applied when a set top bit is shifted out: for i = 1 that happens
            // at the eighth step, giving 0x04C11DB7.
            for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
            entry[0][i] = c;
        }
        // Each table extends the previous one by a zero byte, so k must rise.
        for (int k = 1; k < 8; ++k)
            for (uint32_t i = 0; i < 256; ++i) entry[k][i] = (entry[k - 1][i] << 8) ^ entry[0][entry[k - 1][i] >> 24];
    }
};

const Crc32Table& Table() {
    static const Crc32Table table;
    return table;
}

inline uint32_t BigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

}  // namespace

CCCrc32::CCCrc32() { Table(); }

uint32_t CCCrc32::Compute(const void* data, size_t n) {
    const Crc32Table& t = Table();
    const unsigned char* p = static_cast<const unsigned char*>(data);
    uint32_t crc = 0;
    for (; n >= 8; n -= 8, p += 8) {
        // Only the first four bytes mix with the old CRC; its 32 bits are used up by then.
        const uint32_t a = crc ^ BigEndian32(p);
        const uint32_t b = BigEndian32(p + 4);
        crc = t.entry[7][a >> 24] ^ t.entry[6][(a >> 16) & 0xFFu] ^ t.entry[5][(a >> 8) & 0xFFu] ^
              t.entry[4][a & 0xFFu] ^ t.entry[3][b >> 24] ^ t.entry[2][(b >> 16) & 0xFFu] ^
              t.entry[1][(b >> 8) & 0xFFu] ^ t.entry[0][b & 0xFFu];
    }
    // The remaining bytes go singly: 20 bytes take two rounds of eight and four steps here.
    for (; n > 0; --n, ++p) crc = (crc << 8) ^ t.entry[0][((crc >> 24) ^ *p) & 0xFFu];
    return crc;
}

uint32_t CCCrc32::GetCrc32(const void* data, size_t n) {
    CCAutoMutex lock(&m_mutex);
    return Compute(data, n);
}
