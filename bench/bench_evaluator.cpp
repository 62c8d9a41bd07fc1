// Hold'em evaluator speed on random seven-card hands, and the full check of
// every seven-card hand's category against the known counts.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "table/cards/CGamePoker.h"
#include "table/cards/_CardTypeCombData.h"

namespace {

// A card is one byte with the suit, 0 to 3, in the high four bits and the rank, 1 to 13, in the
// low four: suit 2 with rank 5 is 0x25.
std::array<uint8_t, 52> deck() {
    std::array<uint8_t, 52> d{};
    int i = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) d[i++] = static_cast<uint8_t>((suit << 4) | rank);
    return d;
}

void BM_RandomSevenCardHands(benchmark::State& state) {
    const auto d = deck();
    // The fixed seed gives the same hands on each call, so timings can be compared.
    std::mt19937 rng(12345);
    const size_t kHands = 4096;
    std::vector<std::array<uint8_t, 7>> hands(kHands);
    for (auto& h : hands) {
        auto pool = d;
        // A partial shuffle: step i swaps a card from positions i to 51 into place i, so the seven
        // cards are all different.
        for (int i = 0; i < 7; ++i) {
            std::uniform_int_distribution<int> pick(i, 51);
            std::swap(pool[i], pool[pick(rng)]);
            h[i] = pool[i];
        }
    }
    size_t n = 0;
    for (auto _ : state) {
        _CardTypeCombData out;
        // The hands were dealt beforehand and are reused in turn, which keeps the random generator
        // out of the timing.
        CGamePoker::CalcCardType(hands[n++ % kHands].data(), 7, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomSevenCardHands);

// All 133,784,560 hands once; fails the run when a category count is off.
void BM_AllSevenCardHandsCheck(benchmark::State& state) {
    const auto d = deck();
    // Indexed by out.type. Entries 1 to 10 add up to 133,784,560, and entry 0 must stay empty.
    const std::array<long long, 11> expect = {0,       23294460, 58627800, 31433400, 6461620, 6180020,
                                              4047644, 3473184,  224848,   37260,    4324};
    for (auto _ : state) {
        std::array<long long, 11> counts{};
        uint8_t h[7];
        // Each index starts above the one before it, so a set of seven cards comes up once, in one
        // order.
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    for (int e = c + 1; e < 52; ++e)
                        for (int f = e + 1; f < 52; ++f)
                            for (int g = f + 1; g < 52; ++g)
                                for (int k = g + 1; k < 52; ++k) {
                                    h[0] = d[a], h[1] = d[b], h[2] = d[c], h[3] = d[e];
                                    h[4] = d[f], h[5] = d[g], h[6] = d[k];
                                    _CardTypeCombData out;
                                    CGamePoker::CalcCardType(h, 7, out);
                                    // A type of 11 or more goes to slot 0, where none is expected,
                                    // so it fails the comparison instead of writing past the
                                    // array.
                                    ++counts[out.type < 11 ? out.type : 0];
                                }
        if (counts != expect) state.SkipWithError("seven-card category counts differ from the known totals");
        state.SetItemsProcessed(133784560);
    }
}
// One iteration already covers every hand, so repeating it would only add time.
BENCHMARK(BM_AllSevenCardHandsCheck)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
