// The busiest frames of the hall, built as the hall tests build it, records fed through the
// messenger: frames while the bots' 402 pushes arrive on seven areas full of chips (each
// batch and heap at its cap), and the frames of the result's win light and collection
// (steps 9 and 10). Each reports the 99th percentile of its frames ("p99_us"; the goal is
// under 1000) beside its mean; tools/run-benches prints them next to the table's hand end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "hall/components/WrcChipStack.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcGameProgress.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Files.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "peer/hall/HallRecords.h"
#include "utils/GameRandom.h"

namespace {

using R = peer::HallRecords;
using Areas = R::Areas;
constexpr float kFrame = 1.0f / 60;
// A push adds this much on every area: far more than a batch's 40 chips of 1,000,000.
constexpr int32_t kPushStep = 50000000;

void feed(uint32_t command, const peer::Bytes& data) {
    CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 1, command, reinterpret_cast<const char*>(data.data()),
                                   static_cast<unsigned>(data.size()));
    WrcGameLogic::getInstance()->getGameMsg()->msgReceiver(p);
    p->release();
}

// The 99th percentile of the frames, in microseconds.
double p99(std::vector<double>& us) {
    if (us.empty()) return 0;
    const size_t at = std::min(us.size() - 1, static_cast<size_t>(static_cast<double>(us.size()) * 0.99));
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(at), us.end());
    return us[at];
}

void report(benchmark::State& state, std::vector<double>& us) {
    state.counters["max_us"] = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
    state.counters["p99_us"] = p99(us);
}

// Times one frame (with what is fed in it) and keeps its length.
template <class F>
void timed(std::vector<double>& us, F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
}

// The hall scene signed in, with the game configuration.
class Hall {
public:
    Hall() {
        lm::Stage::instance().reset();
        const std::string prefs =
            (std::filesystem::temp_directory_path() / ("bench_hall_prefs_" + std::to_string(::getpid()) + ".txt"))
                .string();
        lm::Prefs::instance().setPath(prefs);
        WrcGameLogic::desInstance();
        GameRandom::setRandSeed(5);
        lm::Files::instance().addSearchPath(DRAVO_ASSETS_DIR, true);
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        lm::Scene* scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(scene);
        m_layer = WrcGameLayer::create();
        scene->addChild(m_layer, 0, 6);
        lm::TestKit::advance(0.05f);
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(1, 10, 500000000));
        feed(R::R_LOGIN_FINISHED, R::LoginFinished(1));
        feed(R::R_GAME_CONFIG,
             R::GameConfig({1000, 5000, 10000, 50000, 100000}, {1, 2, 3, 4, 5, 6, 7}, {1, 8, 0.95f, 2, 3, 3, 2},
                           Areas{1000000, 100000, 1000000, 50000, 50000, 50000, 50000}));
    }
    ~Hall() {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        WrcGameLogic::desInstance();
        std::filesystem::remove(lm::Prefs::instance().getPath());
    }

    // A round joined late with betting open, the totals back to 0.
    void newRound() {
        m_totals = Areas{};
        feed(R::R_GAME_DATA, R::RoundData(1, 15, 24, 1, {}, m_totals, 0));
        lm::TestKit::advance(kFrame);
    }
    // Whether a push still fits the 32-bit totals.
    bool canPush() const {
        for (int32_t t : m_totals)
            if (t > INT32_MAX - kPushStep) return false;
        return true;
    }
    // The bots' next push: every area up by kPushStep.
    void push() {
        if (!canPush()) return;
        for (int32_t& t : m_totals) t += kPushStep;
        feed(R::R_XZ_PUSH, R::AreaTotals(m_totals));
    }
    // Heaps at their cap on every area.
    bool full() const {
        WrcChipStackManager* stacks = m_layer->getWrcChipStackManager();
        for (int a = 0; a < 7; ++a)
            if (stacks->getStack(a)->getDroppedChips().size() < WrcChipStack::kMaxHeapChips) return false;
        return true;
    }
    // The round closed and settled: my bets won on four areas and lost on three.
    void settle() {
        feed(R::R_GAME_DATA, R::RoundData(2, 0, 24, 1, {}, m_totals, 1));
        feed(R::R_GAME_RESULT,
             R::RoundResult({1, -1, 1, -1, 2, -1, 3}, Areas{20000, -1000, 30000, -5000, 40000, -1000, 50000}, 140000, 1,
                            0, 1, "me", 140000));
        feed(R::R_GOLD_GEM, R::GoldGem(10, 500140000));
    }
    int step() const { return m_layer->getWrcGameProgress()->getCurrentProcess(); }

private:
    WrcGameLayer* m_layer = nullptr;
    Areas m_totals{};
};

// A push every second (the push interval) from a fresh round on: batches at their cap of 40
// drop on all seven areas until the heaps hold their 200, and then the pushes keep coming.
void BM_HallPushFrame(benchmark::State& state) {
    Hall hall;
    hall.newRound();
    std::vector<double> us;
    int frames = 0;
    size_t fullFrames = 0;
    for (auto _ : state) {
        const bool pushNow = ++frames % 60 == 0;
        if (pushNow && !hall.canPush()) {
            state.PauseTiming();
            hall.newRound();
            state.ResumeTiming();
        }
        timed(us, [&] {
            if (pushNow) hall.push();
            lm::TestKit::advance(kFrame);
        });
        fullFrames += hall.full();
    }
    state.counters["full_frames"] = static_cast<double>(fullFrames);
    report(state, us);
}
BENCHMARK(BM_HallPushFrame)->Unit(benchmark::kMicrosecond);

// The frames from the win light (step 9) to the end of the collection, full heaps cleared on the
// areas that lost and the win boxes flown to the desk.
void BM_HallCollectFrame(benchmark::State& state) {
    Hall hall;
    std::vector<double> us;
    bool collecting = false;
    for (auto _ : state) {
        if (!collecting) {
            state.PauseTiming();
            hall.newRound();
            for (int i = 0; i < 40 && !hall.full() && hall.canPush(); ++i) {
                hall.push();
                for (int f = 0; f < 10; ++f) lm::TestKit::advance(0.1f);
            }
            if (!hall.full()) state.SkipWithError("the heaps never filled");
            hall.settle();
            for (int i = 0; i < 2000 && hall.step() != WRC_PROCESS_WIN_LIGHT; ++i) lm::TestKit::advance(kFrame);
            if (hall.step() != WRC_PROCESS_WIN_LIGHT) state.SkipWithError("no win light");
            collecting = true;
            state.ResumeTiming();
        }
        timed(us, [] { lm::TestKit::advance(kFrame); });
        const int step = hall.step();
        collecting = step == WRC_PROCESS_WIN_LIGHT || step == WRC_PROCESS_COLLECT;
    }
    report(state, us);
}
BENCHMARK(BM_HallCollectFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
