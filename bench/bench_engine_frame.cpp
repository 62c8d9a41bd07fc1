// One frame of a busy scene: 2,000 nodes, 500 running actions, some timers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "lm/ActionRunner.h"
#include "lm/Actions.h"
#include "lm/Layer.h"
#include "lm/Node.h"
#include "lm/Scene.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"

// Counts heap allocations, to show that a frame makes none.
static std::atomic<long> g_allocs{0};
// Kept out of line so the compiler does not pair malloc with the library's deletes.
__attribute__((noinline)) void* operator new(std::size_t n) {
    // Counts each call of this operator in the whole program, so only differences between two
    // readings mean something.
    ++g_allocs;
    // malloc(0) may return null, so an empty request asks for one byte and null can only mean
    // failure.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Both forms must use free because the memory comes from malloc; the size is not needed.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Resets the stage and fills a new scene. A layer counts as one of its own perLayer nodes, so 20
// layers of 100 give 2,000 nodes besides the scene.
void buildScene(int layers, int perLayer, int actions, int timers) {
    lm::Stage& st = lm::Stage::instance();
    st.reset();
    lm::Scene* scene = lm::Scene::create();
    st.startWithScene(scene);
    std::vector<lm::Node*> all;
    for (int l = 0; l < layers; ++l) {
        lm::Layer* layer = lm::Layer::create();
        scene->addChild(layer, l % 7);
        all.push_back(layer);
        for (int i = 0; i < perLayer - 1; ++i) {
            lm::Node* n = lm::Node::create();
            n->setPosition(static_cast<float>(i), static_cast<float>(l));
            // Spreads the z-orders over -5 to 5 out of insertion order, so children need sorting:
            // i = 0, 1, 2 give -5, -1, 3.
            layer->addChild(n, (i * 37) % 11 - 5, i);
            all.push_back(n);
        }
    }
    for (int a = 0; a < actions; ++a) {
        // With 2,000 nodes and 500 actions the stride of 3 picks indices 0 to 1497, a different
        // node each time.
        lm::Node* n = all[static_cast<size_t>(a * 3) % all.size()];
        // The five kinds take turns, and each is wrapped in forever so that none finishes and the
        // load stays the same from frame to frame.
        switch (a % 5) {
            case 0:
                n->startAction(lm::act::forever(lm::act::sequence(
                    {lm::act::moveBy(0.5f, lm::Vec2(10, 0)), lm::act::moveBy(0.5f, lm::Vec2(-10, 0))})));
                break;
            case 1:
                n->startAction(lm::act::forever(lm::act::rotateBy(1.0f, 360)));
                break;
            case 2:
                n->startAction(lm::act::forever(
                    lm::act::sequence({lm::act::fadeOut(0.3f), lm::act::fadeIn(0.3f), lm::act::call([] {})})));
                break;
            case 3:
                n->startAction(lm::act::forever(lm::act::spawn(
                    {lm::act::easeInOut(lm::act::scaleBy(0.4f, 1.1f), 2), lm::act::tintTo(0.4f, 10, 20, 30)})));
                break;
            default:
                n->startAction(lm::act::forever(lm::act::jumpBy(0.7f, lm::Vec2(0, 0), 20, 2)));
                break;
        }
    }
    for (int t = 0; t < timers; ++t) {
        lm::Node* n = all[static_cast<size_t>(t * 7) % all.size()];
        // Intervals run from 0 to 0.4 seconds. The timers share one key, but the stride of 7 puts
        // 100 of them on different nodes, so no node gets the key twice.
        n->schedule([](float) {}, 0.1f * static_cast<float>(t % 5), "tick");
    }
    st.advance(0);  // settle: drains the pool
}

void BM_EngineFrame(benchmark::State& state) {
    buildScene(20, 100, 500, 100);
    lm::Stage& st = lm::Stage::instance();
    // Read after the scene is built and settled, so the setup's allocations stay out of the
    // per-frame figure.
    long before = g_allocs.load();
    for (auto _ : state) st.advance(1.0f / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
    state.counters["actions"] = static_cast<double>(st.getActionRunner()->actionCount());
    state.counters["timers"] = static_cast<double>(st.getScheduler()->timerCount());
    st.reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
