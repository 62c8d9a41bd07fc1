// Frame encoding and decoding (CRC-32 and DES on) and CRC-32 throughput.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "net/CCCrc32.h"
#include "net/CCDes.h"
#include "net/CCNETInputStream.h"
#include "net/CCNetHandle.h"

namespace {

const char kKey[] = "BenchKeyText-not-a-deployment-key";

// Function-local statics make each object once, on the first call, however many benchmarks call
// this. They are never deleted, so they last until the process ends.
void EnsureSingletons() {
    static CCCrc32* crc = new CCCrc32();
    static CCDes* des = new CCDes();
    (void)crc;
    (void)des;
}

// Counts the packets the stream hands over, so BM_FrameDecode can check its work after the loop. A
// CRC error is ignored here and does not stop the run.
class CountingStream : public CCNETInputStream {
public:
    size_t packets = 0;

protected:
    void OnPacket(char*, unsigned) override { ++packets; }
    void DisposeCrc32Error() override {}
};

// One frame of n data bytes, encoded by the client's own code.
std::vector<char> MakeFrame(CCNetHandle& handle, unsigned n) {
    // The body starts at byte 32 with three 4-byte words, so the data begins at 32 + 12 = 44. The
    // third word, at 32 + 8 = 40, holds the data length; the first two stay 0 here.
    unsigned total = 32 + CCNetHandle::BodySize(n);
    std::vector<char> frame(total, 0);
    std::memcpy(frame.data() + 40, &n, 4);
    for (unsigned i = 0; i < n; ++i) frame[44 + i] = static_cast<char>(i);
    handle.PackFrame(frame.data(), total, true, true);
    return frame;
}

void BM_FrameEncode(benchmark::State& state) {
    EnsureSingletons();
    CCNetHandle handle;  // the key schedule is made once, as per connection
    handle.SetKey(kKey);
    const unsigned n = static_cast<unsigned>(state.range(0));
    const unsigned total = 32 + CCNetHandle::BodySize(n);
    std::vector<char> data(n, 'd');
    std::vector<char> frame(total);
    for (auto _ : state) {
        // PackFrame works in place, so the plain frame is laid out again on each pass; otherwise
        // the next pass would encode bytes already encoded. This refill is part of the measured
        // time.
        std::memset(frame.data(), 0, total);
        // These land at bytes 32, 36 and 40, with the length last, as in MakeFrame.
        uint32_t words[3] = {1, 1000, n};
        std::memcpy(frame.data() + 32, words, sizeof(words));
        std::memcpy(frame.data() + 44, data.data(), n);
        benchmark::DoNotOptimize(handle.PackFrame(frame.data(), total, true, true));
        benchmark::ClobberMemory();
    }
    // Counts the n data bytes only, so the header and the rest of the body lower the rate shown
    // for small frames.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_FrameEncode)->Arg(16)->Arg(128)->Arg(4096);

void BM_FrameDecode(benchmark::State& state) {
    EnsureSingletons();
    CCNetHandle handle;
    handle.SetKey(kKey);
    const unsigned n = static_cast<unsigned>(state.range(0));
    std::vector<char> frame = MakeFrame(handle, n);
    CCDes::Schedule key;
    // Must come from the same key text as SetKey above, since the frame was encrypted under that
    // one.
    CCDes::MakeSchedule(kKey, key);
    CountingStream stream;
    for (auto _ : state) {
        stream.Write(frame.data(), static_cast<unsigned>(frame.size()));
        stream.AnalyseData(key);
    }
    // Each pass writes one whole frame, so the packet count must equal the iterations; a frame
    // lost or split in two shows up here.
    if (stream.packets != static_cast<size_t>(state.iterations())) state.SkipWithError("frame not decoded");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_FrameDecode)->Arg(16)->Arg(128)->Arg(4096);

std::vector<char> CrcInput(size_t n) {
    std::vector<char> data(n);
    uint32_t x = 7;
    // A linear congruential generator with a fixed seed, so every run sees the same bytes. The top
    // byte is taken because the low bits of such a generator repeat after short cycles.
    for (char& c : data) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return data;
}

void BM_Crc32(benchmark::State& state) {
    const std::vector<char> data = CrcInput(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(CCCrc32::Compute(data.data(), data.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(4096)->Arg(61408);

// Baselines on the same buffer: zlib's crc32() (reflected, another polynomial
// order, so only its speed compares) and the same CRC a byte at a time.
void BM_Crc32Zlib(benchmark::State& state) {
    const std::vector<char> data = CrcInput(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32Zlib)->Arg(4096)->Arg(61408);

void BM_Crc32ByteAtATime(benchmark::State& state) {
    // Built once, highest bit first. For i = 1, c starts as 0x01000000, seven shifts bring it to
    // 0x80000000, and the eighth shifts that bit out and leaves 0x04C11DB7 as t[1].
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i << 24;
            for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
            t[i] = c;
        }
        return t;
    }();
    const std::vector<char> data = CrcInput(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        uint32_t crc = 0;
        // The register's top byte, mixed with the next data byte, picks the table entry. The cast
        // to unsigned char keeps a negative char from being sign-extended.
        for (char c : data) crc = (crc << 8) ^ table[((crc >> 24) ^ static_cast<unsigned char>(c)) & 0xFFu];
        benchmark::DoNotOptimize(crc);
    }
    if (CCCrc32::Compute(data.data(), data.size()) == 0) state.SkipWithError("unlikely zero CRC");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32ByteAtATime)->Arg(4096)->Arg(61408);

}  // namespace
