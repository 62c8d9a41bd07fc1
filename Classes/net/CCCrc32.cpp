#include "net/CCCrc32.h"

#include "net/CCAutoMutex.h"

namespace {

struct Crc32Table {
    uint32_t entry[256];
    Crc32Table() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i << 24;
            for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
            entry[i] = c;
        }
    }
};

const Crc32Table& Table() {
    static const Crc32Table table;
    return table;
}

}  // namespace

CCCrc32::CCCrc32() { Table(); }

uint32_t CCCrc32::Compute(const void* data, size_t n) {
    const Crc32Table& table = Table();
    const unsigned char* p = static_cast<const unsigned char*>(data);
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table.entry[((crc >> 24) ^ p[i]) & 0xFFu];
    return crc;
}

uint32_t CCCrc32::GetCrc32(const void* data, size_t n) {
    CCAutoMutex lock(&m_mutex);
    return Compute(data, n);
}
