// gzip round trips of lobby messages: one connection's reused deflate and
// inflate streams against a fresh pair per message.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/MsgCompress.h"

namespace {

// The length is 27 characters up to the sid's opening quote, 31 for the sid and 2 to close, which
// makes 60.
std::string HeartBeat() {
    std::string sid(31, 's');
    return "{'type':'Heartbeat','sid':'" + sid + "'}";  // 60 bytes
}

// About 4 KB of room list, as the lobby sends it.
std::string RoomList() {
    std::string text = "{\"type\":\"getRoomListRsp\",\"succ\":0,\"emsg\":\"\",\"list\":[";
    // The size is tested before an entry is added, so the list passes 4000 by at most one entry
    // before the brackets close it.
    for (int i = 0; text.size() < 4000; ++i) {
        if (i) text += ",";
        text += "{\"id\":" + std::to_string(1000 + i) + ",\"name\":\"Room " + std::to_string(i) +
                "\",\"blind\":" + std::to_string(50 * (i + 1)) + ",\"seats\":9,\"players\":" + std::to_string(i % 9) +
                "}";
    }
    return text + "]}";
}

// When packing fails, the || skips unpacking, and the error lands on the caller's state.
void RoundTrip(MsgCompress& z, const std::string& text, benchmark::State& state) {
    std::vector<uint8_t> packed;
    std::string back;
    if (!z.gzcompress(text.data(), text.size(), packed) || !z.gzdecompress(packed.data(), packed.size(), back)) {
        state.SkipWithError("round trip failed");
    }
    benchmark::DoNotOptimize(back.data());
}

// One MsgCompress outlives the loop, so its setup is paid once and later messages find its streams
// already made.
void Reused(benchmark::State& state, const std::string& text) {
    MsgCompress z;
    for (auto _ : state) RoundTrip(z, text, state);
    // Counts the plain text, not the packed bytes, so the rate compares directly with Fresh.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void Fresh(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // Built and destroyed inside the timed loop, so each message bears the full cost of its
        // streams.
        MsgCompress z;
        RoundTrip(z, text, state);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_HeartBeatReused(benchmark::State& s) { Reused(s, HeartBeat()); }
void BM_HeartBeatFresh(benchmark::State& s) { Fresh(s, HeartBeat()); }
void BM_RoomListReused(benchmark::State& s) { Reused(s, RoomList()); }
void BM_RoomListFresh(benchmark::State& s) { Fresh(s, RoomList()); }

}  // namespace

BENCHMARK(BM_HeartBeatReused);
BENCHMARK(BM_HeartBeatFresh);
BENCHMARK(BM_RoomListReused);
BENCHMARK(BM_RoomListFresh);
