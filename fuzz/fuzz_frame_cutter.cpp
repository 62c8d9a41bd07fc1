// Feeds arbitrary bytes to the frame cutter in arbitrary pieces. The first
// input byte picks the piece size; the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "net/CCCrc32.h"
#include "net/CCDes.h"
#include "net/CCNETInputStream.h"
#include "protocol/ByteCursor.h"

namespace {

class FuzzStream : public CCNETInputStream {
protected:
    void OnPacket(char* body, unsigned n) override {
        // Read the body as a receiver would: its length word against what arrived.
        ByteCursor cur(body, n);
        uint32_t type = 0, command = 0, len = 0;
        if (cur.readU32(type) && cur.readU32(command) && cur.readU32(len) && cur.has(len)) {
            volatile uint8_t sink = len ? body[12 + len - 1] : 0;
            (void)sink;
        }
        if (n < 16 || n > 61408) __builtin_trap();
    }
    void DisposeCrc32Error() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CCCrc32* crc = new CCCrc32();
    static CCDes* des = new CCDes();
    (void)crc;
    (void)des;
    if (size == 0) return 0;
    CCDes::Schedule key;
    CCDes::MakeSchedule("FuzzKey!", key);
    FuzzStream stream;
    size_t piece = static_cast<size_t>(data[0]) * 61 + 1;
    size_t off = 1;
    while (off < size) {
        size_t n = size - off < piece ? size - off : piece;
        if (n > stream.Free()) n = stream.Free();
        if (n == 0) break;  // full: the connection would close here
        stream.Write(reinterpret_cast<const char*>(data + off), static_cast<unsigned>(n));
        if (!stream.AnalyseData(key)) break;
        off += n;
    }
    return 0;
}
