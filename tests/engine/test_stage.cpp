/*
 * Drives the stage frame by frame and checks what happens inside a frame and what waits for the
 * next one. Most tests put a scene on the stage, advance time through TestKit and compare a log or
 * a counter with the expected order. Scene changes and posted functions are queued and take effect
 * in a later frame, and ending the stage from a callback waits until that callback has returned.
 * Two parameterised suites check how screen pixels map to the design space under both resolution
 * policies. The tests share the single Stage and MainQueue instances, so callbacks that capture
 * locals must have run, or been removed, before those locals go.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "lm/Actions.h"
#include "lm/MainQueue.h"
#include "lm/Node.h"
#include "lm/Scheduler.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

// Writes its life events into a shared log.
class LoggedScene : public Scene {
public:
    // Construction takes two steps, because init can fail. A failed scene is deleted at once; a
    // good one is handed to the release pool, so the caller owns no reference and must retain it
    // or give it to the stage.
    static LoggedScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* s = new LoggedScene(name, log);
        if (!s->init()) {
            delete s;
            return nullptr;
        }
        return autoreleased(s);
    }
    // Writes through the log pointer, so the log has to outlive the scene.
    ~LoggedScene() override { m_log->push_back(m_name + " destroyed"); }
    // The entry is written once the base class has finished entering. Leaving and cleaning up
    // write theirs before the base class starts, so the log shows the beginning of those two
    // steps.
    void onEnter() override {
        Scene::onEnter();
        m_log->push_back(m_name + " enter");
    }
    void onExit() override {
        m_log->push_back(m_name + " exit");
        Scene::onExit();
    }
    void cleanup() override {
        m_log->push_back(m_name + " cleanup");
        Scene::cleanup();
    }

private:
    LoggedScene(const std::string& name, std::vector<std::string>* log) : m_name(name), m_log(log) {}
    std::string m_name;
    // Borrowed from the test and never deleted here.
    std::vector<std::string>* m_log;
};

using Log = std::vector<std::string>;

// The app's choice: stretch when the screen is wider than 16:9.
ResolutionPolicy policyFor(Size visible) {
    // The comparison is strict: 1280 x 720 gives exactly 0.5625 and keeps FixedWidth, while 1000 x
    // 480 gives 0.48 and is stretched.
    return visible.height / visible.width < 0.5625f ? ResolutionPolicy::ExactFit : ResolutionPolicy::FixedWidth;
}

}  // namespace

// A screen size with the policy it should lead to and the visible size in design units. ExactFit
// always shows 800 x 480. FixedWidth keeps the 800 and derives the height: 960 x 720 gives 720 *
// 800 / 960 = 600.
struct ResolutionCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    Size visible;
};

class DesignResolutionTest : public EngineTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DesignResolutionTest, PolicyGivesTheVisibleSize) {
    const ResolutionCase& c = GetParam();
    Stage& st = Stage::instance();
    st.setFrameSize(c.frame.width, c.frame.height);
    // Read before a design resolution is set, when the display size is still the frame size in
    // pixels. The policy has to be chosen from this value, since the next call changes it.
    Size before = st.getDisplaySize();
    EXPECT_EQ(before, c.frame);
    ResolutionPolicy p = policyFor(before);
    EXPECT_EQ(p, c.policy);
    st.setDesignResolution(800, 480, p);
    EXPECT_NEAR(st.getDisplaySize().width, c.visible.width, 1e-3);
    EXPECT_NEAR(st.getDisplaySize().height, c.visible.height, 1e-3);
    EXPECT_EQ(st.getStageSize(), st.getDisplaySize());
    EXPECT_EQ(st.getDisplayOrigin(), Vec2(0, 0));
    // The top-left pixel is the top-left of the visible area.
    Vec2 corner = st.frameToDesign(Vec2(0, 0));
    EXPECT_NEAR(corner.y, c.visible.height, 1e-3);
    // A scene fills the visible area.
    EXPECT_EQ(Scene::create()->getContentSize(), st.getDisplaySize());
}

// The last argument names each case after its row. Test names may hold only letters and digits and
// must be unique, so the rows are named accordingly.
INSTANTIATE_TEST_SUITE_P(
    Ratios, DesignResolutionTest,
    ::testing::Values(ResolutionCase{"below", {1000, 480}, ResolutionPolicy::ExactFit, {800, 480}},
                      ResolutionCase{"wellBelow", {2000, 900}, ResolutionPolicy::ExactFit, {800, 480}},
                      ResolutionCase{"exactly", {1280, 720}, ResolutionPolicy::FixedWidth, {800, 450}},
                      ResolutionCase{"above", {800, 480}, ResolutionPolicy::FixedWidth, {800, 480}},
                      ResolutionCase{"wellAbove", {960, 720}, ResolutionPolicy::FixedWidth, {800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

// The log outlives the scene: TearDown ends the scene before members die.
class StageTest : public EngineTest {
protected:
    Log log;
};

// A replacement is only noted in the call and carried out by the next frame. The new scene enters
// and the observers hear of it before the old one exits, so for a moment both scenes are alive.
TEST_F(StageTest, ReplaceSceneOrderNewEntersOldExitsThenDies) {
    Stage& st = Stage::instance();
    st.addSceneObserver([&](Scene*) { log.push_back("observer"); });
    st.startWithScene(LoggedScene::create("A", &log));
    TestKit::frame();
    EXPECT_EQ(log, (Log{"A enter", "observer"}));
    log.clear();

    LoggedScene* b = LoggedScene::create("B", &log);
    st.replaceScene(b);
    EXPECT_TRUE(log.empty());  // nothing happens inside the call
    EXPECT_NE(st.getCurrentScene(), b);
    TestKit::frame();
    EXPECT_EQ(log, (Log{"B enter", "observer", "A exit", "A cleanup", "A destroyed"}));
    EXPECT_EQ(st.getCurrentScene(), b);
}

// Only the last pending scene is kept. A still enters, because it was started and not merely
// queued.
TEST_F(StageTest, TwoReplacementsInOneFrameLastWins) {
    Stage& st = Stage::instance();
    st.startWithScene(LoggedScene::create("A", &log));
    st.replaceScene(LoggedScene::create("B", &log));
    st.replaceScene(LoggedScene::create("C", &log));
    TestKit::frame();
    // B never enters; it dies with the frame's release pool.
    EXPECT_EQ(log, (Log{"A enter", "C enter", "A exit", "A cleanup", "A destroyed", "B destroyed"}));
}

// Replacing the running scene by itself must not send it through exit and cleanup, as that would
// destroy the very scene that is to stay.
TEST_F(StageTest, ReplacingASceneByItselfKeepsIt) {
    Stage& st = Stage::instance();
    LoggedScene* a = LoggedScene::create("A", &log);
    st.startWithScene(a);
    st.replaceScene(a);
    TestKit::frame();
    EXPECT_EQ(st.getCurrentScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(log, (Log{"A enter"}));
}

// The callback belongs to an action on a child of the old scene. If the scene died inside
// replaceScene, the button and the running callback would go with it, so the change has to wait
// until the callback is done.
TEST_F(StageTest, ReplaceFromInsideTheOldScenesCallback) {
    Stage& st = Stage::instance();
    LoggedScene* a = LoggedScene::create("A", &log);
    st.startWithScene(a);
    Node* button = Node::create();
    a->addChild(button);
    button->startAction(act::sequence({act::delay(0.1f), act::call([&] {
                                           st.replaceScene(LoggedScene::create("B", &log));
                                           button->setTag(99);  // the old scene is still alive here
                                       })}));
    TestKit::advance(0.2);
    EXPECT_EQ(log.back(), "A destroyed");
}

// Half a second moves the node by 50 of 100 and fires the 0.1 s timer five times. The two seconds
// with the clock stopped add nothing, and the next half second completes the move at 100 with ten
// firings, so no time is made up.
TEST_F(StageTest, StopAnimationFreezesTimeAndStartResumes) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->startAction(act::moveBy(1.0f, Vec2(100, 0)));
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.1f, "t");
    TestKit::advance(0.5);
    Stage& st = Stage::instance();
    st.stopClock();
    EXPECT_TRUE(st.isClockStopped());
    double t0 = st.getClock().now();
    TestKit::advance(2.0);
    EXPECT_EQ(st.getClock().now(), t0);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    EXPECT_EQ(fired, 5);
    st.startClock();
    TestKit::advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_EQ(fired, 10);
}

// Called outside a frame, end() takes the scene down before it returns: no frame runs between the
// call and the checks.
TEST_F(StageTest, EndReleasesTheSceneAndStopsFrames) {
    Stage& st = Stage::instance();
    st.startWithScene(LoggedScene::create("A", &log));
    TestKit::frame();
    st.end();
    EXPECT_TRUE(st.hasEnded());
    EXPECT_EQ(st.getCurrentScene(), nullptr);
    EXPECT_EQ(log, (Log{"A enter", "A exit", "A cleanup", "A destroyed"}));
    double t0 = st.getClock().now();
    TestKit::advance(1.0);
    EXPECT_EQ(st.getClock().now(), t0);
}

// Inside a callback hasEnded still comes true, but the scene is taken down later. That is why
// "after end" stands before "A exit" in the log.
TEST_F(StageTest, EndFromInsideACallbackWaitsForItToReturn) {
    Stage& st = Stage::instance();
    LoggedScene* a = LoggedScene::create("A", &log);
    st.startWithScene(a);
    Node* quit = Node::create();
    a->addChild(quit);
    quit->startAction(act::sequence({act::delay(0.1f), act::call([&] {
                                         st.end();
                                         log.push_back("after end");
                                         quit->setTag(1);  // still alive
                                     })}));
    TestKit::advance(0.2);
    EXPECT_TRUE(st.hasEnded());
    EXPECT_EQ(log, (Log{"A enter", "after end", "A exit", "A cleanup", "A destroyed"}));
}

// runScene brings the one notification that is counted; the second scene change comes after the
// removal and must not be seen.
TEST_F(StageTest, ObserversCanBeRemoved) {
    int seen = 0;
    Stage& st = Stage::instance();
    int id = st.addSceneObserver([&](Scene*) { ++seen; });
    runScene();
    st.removeSceneObserver(id);
    st.replaceScene(Scene::create());
    TestKit::frame();
    EXPECT_EQ(seen, 1);
}

TEST_F(StageTest, TestKitAdvanceUsesFramesOfAtMostASixtieth) {
    Stage& st = Stage::instance();
    uint64_t f0 = st.getClock().frames();
    TestKit::advance(1.0);
    EXPECT_EQ(st.getClock().frames() - f0, 60u);
    // 0.01 s is shorter than a sixtieth, so it is one short frame and not a full one: 60 + 1 = 61
    // frames, and the clock reads 1.01.
    TestKit::advance(0.01);
    EXPECT_EQ(st.getClock().frames() - f0, 61u);
    EXPECT_NEAR(st.getClock().now(), 1.01, 1e-5);
}

// The journal stamps entries from the network threads with this clock.
TEST_F(StageTest, ClockCanBeReadFromAnotherThreadWhileItRuns) {
    Stage& st = Stage::instance();
    const double t0 = st.getClock().now();
    // Only this flag is touched by both threads at the same time. last and monotonic are plain
    // variables, because the reader alone uses them until join() has returned.
    std::atomic<bool> done{false};
    double last = t0;
    bool monotonic = true;
    std::thread reader([&] {
        while (!done.load()) {
            const double t = st.getClock().now();
            if (t < last) monotonic = false;
            last = t;
        }
    });
    TestKit::advance(1.0);
    done = true;
    reader.join();
    EXPECT_TRUE(monotonic);
    EXPECT_NEAR(st.getClock().now(), t0 + 1.0, 1e-5);
}

using MainQueueTest = EngineTest;

TEST_F(MainQueueTest, PostsFromOtherThreadsRunOnAdvance) {
    std::atomic<int> posted{0};
    // A plain int is enough although four threads post: the posted functions run on the thread
    // that advances the frame, and here only after the threads have been joined.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                MainQueue::instance().post([&] { ++ran; });
                ++posted;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ran, 0);
    TestKit::frame();
    EXPECT_EQ(ran, 400);
}

// A function posted during a drain goes into the next batch, so one that keeps posting itself
// cannot hold up a frame for ever.
TEST_F(MainQueueTest, PostingWhileDrainingRunsNextFrame) {
    int ran = 0;
    MainQueue::instance().post([&] {
        ++ran;
        MainQueue::instance().post([&] { ++ran; });
    });
    TestKit::frame();
    EXPECT_EQ(ran, 1);
    TestKit::frame();
    EXPECT_EQ(ran, 2);
}

// The nested drain must run nothing and return 0. If it ran the new post at once, 3 would come
// before 2, which was queued earlier.
TEST_F(MainQueueTest, DrainFromInsideAPostedFunctionKeepsTheOrder) {
    std::vector<int> order;
    MainQueue& q = MainQueue::instance();
    q.post([&] {
        order.push_back(1);
        q.post([&] { order.push_back(3); });
        EXPECT_EQ(q.drain(), 0u);  // the rest of this batch comes first
    });
    q.post([&] { order.push_back(2); });
    TestKit::frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    TestKit::frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Time, timers, the queue and the release pool must all stay untouched by an advance called from
// inside a frame. One outer frame therefore gives one tick and counts as one frame.
TEST_F(StageTest, AdvanceFromInsideAFrameIsIgnored) {
    Scene* scene = runScene();
    Stage& st = Stage::instance();
    int ticks = 0, nested = 0;
    Node* n = Node::create();
    scene->addChild(n);
    // Killing and making timers from inside forces the scheduler to compact
    // if the nested frame ran; the pool must not drain under the caller either.
    n->schedule(
        [&](float) {
            ++ticks;
            Node* fresh = Node::create();
            for (int i = 0; i < 8; ++i) n->scheduleOnce([](float) {}, 0, "once" + std::to_string(i));
            n->unschedule("once0");
            st.advance(1.0f / 60);
            // Posted between the two nested calls, so the second one would run it if it were not
            // ignored.
            MainQueue::instance().post([&] { ++nested; });
            st.advance(1.0f / 60);
            fresh->setTag(7);  // still alive: autoreleased objects live to the end of the outer frame
        },
        0, "tick");
    uint64_t f0 = st.getClock().frames();
    TestKit::frame();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(st.getClock().frames() - f0, 1u);
    TestKit::frame();
    EXPECT_EQ(ticks, 2);
    // The second frame runs what the first tick posted, while the post from the second tick is
    // still waiting.
    EXPECT_EQ(nested, 1);
}

TEST_F(StageTest, FrameIntervalTakesOnlyPositiveValues) {
    Stage& st = Stage::instance();
    EXPECT_DOUBLE_EQ(st.getFrameInterval(), 1.0 / 60);
    st.setFrameInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(st.getFrameInterval(), 1.0 / 30);
    st.setFrameInterval(0);
    st.setFrameInterval(-1);
    EXPECT_DOUBLE_EQ(st.getFrameInterval(), 1.0 / 30);
}

// One pixel and the design point it should land on. The scales are screen pixels per design unit
// on each axis.
struct PixelCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    Vec2 pixel;   // from the top-left of the screen
    Vec2 design;  // from the bottom-left of the visible area
    float scaleX, scaleY;
};

class FrameToDesignTest : public EngineTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(FrameToDesignTest, PixelsMapIntoTheDesignSpace) {
    const PixelCase& c = GetParam();
    Stage& st = Stage::instance();
    st.setFrameSize(c.frame.width, c.frame.height);
    st.setDesignResolution(800, 480, c.policy);
    EXPECT_FLOAT_EQ(st.getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(st.getScaleY(), c.scaleY);
    // Each axis is divided by its scale and y is turned round. With 1600 x 480 stretched, (400,
    // 120) gives x = 400 / 2 = 200 and y = 480 - 120 / 1 = 360.
    Vec2 d = st.frameToDesign(c.pixel);
    EXPECT_NEAR(d.x, c.design.x, 1e-3);
    EXPECT_NEAR(d.y, c.design.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Policies, FrameToDesignTest,
    ::testing::Values(
        // Exact fit stretches each axis on its own.
        PixelCase{"exactFitCentre", {1000, 600}, ResolutionPolicy::ExactFit, {500, 300}, {400, 240}, 1.25f, 1.25f},
        PixelCase{"exactFitStretched", {1600, 480}, ResolutionPolicy::ExactFit, {400, 120}, {200, 360}, 2, 1},
        PixelCase{"exactFitBottomRight", {1600, 480}, ResolutionPolicy::ExactFit, {1600, 480}, {800, 0}, 2, 1},
        // Fixed width keeps one scale; the height is what the screen gives.
        PixelCase{"fixedWidthCentre", {1280, 720}, ResolutionPolicy::FixedWidth, {640, 360}, {400, 225}, 1.6f, 1.6f},
        PixelCase{"fixedWidthTall", {960, 720}, ResolutionPolicy::FixedWidth, {480, 0}, {400, 600}, 1.2f, 1.2f},
        PixelCase{"fixedWidthBottomLeft", {960, 720}, ResolutionPolicy::FixedWidth, {0, 720}, {0, 0}, 1.2f, 1.2f}),
    [](const auto& info) { return std::string(info.param.name); });
