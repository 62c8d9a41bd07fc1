/*
 * Drives the scheduler with a simulated clock and checks how often, and in what order, its
 * callbacks run. Tests register callbacks through sched() or through a node, move time with
 * TestKit::advance, TestKit::frame or one long Stage::advance step, then compare what the
 * callbacks recorded in captured locals. A timer is identified by its target plus its key, so the
 * addresses of two plain ints are enough to tell owners apart. One table covers the firing counts;
 * the other tests change timers while callbacks run, pause targets, or move nodes on and off the
 * scene.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "lm/Node.h"
#include "lm/Scheduler.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

Scheduler& sched() { return *Stage::instance().getScheduler(); }

// Any address will do as a target that is not a node.
int g_targetA, g_targetB;

}  // namespace

// repeat counts the calls after the first, so 2 gives three calls and 0 gives one. A non-zero
// delay replaces the first interval: delay 0.5 with interval 0.1 fires at 0.5, 0.6 and so on to
// 1.0, six times.
struct RepeatCase {
    const char* name;
    // Zero means once per frame; 30 calls in 0.5 seconds follow from frames of 1/60 second.
    float interval;
    float delay;
    unsigned repeat;
    double advance;
    bool oneFrame;  // the whole advance in a single frame
    int expected;
};

class TimerCountTest : public EngineTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(TimerCountTest, FiresTheRightNumberOfTimes) {
    const RepeatCase& c = GetParam();
    int fired = 0;
    sched().schedule([&](float) { ++fired; }, &g_targetA, c.interval, c.repeat, c.delay, false, "t");
    // A single long step must make up the ticks it spans: 1.0 at interval 0.1 gives 10 calls, and
    // a repeat of 3 cuts that to 4.
    if (c.oneFrame)
        Stage::instance().advance(static_cast<float>(c.advance));
    else
        TestKit::advance(c.advance);
    EXPECT_EQ(fired, c.expected);
}

// The last argument turns each case name into a test name suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerCountTest,
    ::testing::Values(RepeatCase{"tenthForOneSecond", 0.1f, 0, Scheduler::kRepeatForever, 1.0, false, 10},
                      RepeatCase{"tenthJustShort", 0.1f, 0, Scheduler::kRepeatForever, 0.95, false, 9},
                      RepeatCase{"repeatTwoMeansThree", 0.25f, 0, 2, 2.0, false, 3},
                      RepeatCase{"delayThenInterval", 0.1f, 0.5f, Scheduler::kRepeatForever, 1.0, false, 6},
                      RepeatCase{"everyFrame", 0, 0, Scheduler::kRepeatForever, 0.5, false, 30},
                      RepeatCase{"onceOnly", 0.5f, 0, 0, 3.0, false, 1},
                      RepeatCase{"longFrameCatchesUp", 0.1f, 0, Scheduler::kRepeatForever, 1.0, true, 10},
                      RepeatCase{"longFrameRespectsRepeat", 0.1f, 0, 3, 1.0, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ScheduleOnceFiresAfterItsDelay) {
    int fired = 0;
    sched().scheduleOnce([&](float) { ++fired; }, &g_targetA, 0.5f, "once");
    TestKit::advance(0.49);
    EXPECT_EQ(fired, 0);
    TestKit::advance(0.02);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(sched().isScheduled("once", &g_targetA));
    TestKit::advance(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, UnschedulingItselfStopsAtOnce) {
    int fired = 0;
    sched().schedule(
        [&](float) {
            ++fired;
            // Runs while the timer is still catching up within one frame, so the removal has to
            // end that loop and not just later frames.
            sched().unschedule("self", &g_targetA);
        },
        &g_targetA, 0.1f, false, "self");
    // One long frame would otherwise fire it ten times.
    Stage::instance().advance(1.0f);
    TestKit::advance(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sched().timerCount(), 0u);
}

TEST_F(SchedulerTest, UnschedulingOthersInsideACallback) {
    int a = 0, b = 0;
    sched().schedule(
        [&](float) {
            ++a;
            // b falls due in the same frame as a, so it stays at 0 only if the running pass skips
            // a timer removed under it. The nine later calls find nothing left to remove.
            sched().unscheduleAllForTarget(&g_targetB);
        },
        &g_targetA, 0.1f, false, "a");
    sched().schedule([&](float) { ++b; }, &g_targetB, 0.1f, false, "b");
    TestKit::advance(1.0);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, ReschedulingRenewsTheInterval) {
    int fired = 0;
    auto fn = [&](float) { ++fired; };
    sched().schedule(fn, &g_targetA, 1.0f, false, "k");
    TestKit::advance(0.6);
    // The same target and key replace the timer and drop the 0.6 already elapsed, so the next call
    // comes at 1.6 in total.
    sched().schedule(fn, &g_targetA, 1.0f, false, "k");
    EXPECT_EQ(sched().timerCount(), 1u);
    TestKit::advance(0.6);
    EXPECT_EQ(fired, 0);  // would have fired at 1.0 without the renewal
    TestKit::advance(0.4);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, ReschedulingInsideItsCallbackKeepsOneTimer) {
    int fired = 0;
    // A named std::function, because the lambda has to refer to itself to register again.
    std::function<void(float)> fn = [&](float) {
        ++fired;
        sched().schedule(fn, &g_targetA, 0.5f, false, "k");
    };
    sched().schedule(fn, &g_targetA, 0.25f, false, "k");
    TestKit::advance(0.25);
    EXPECT_EQ(fired, 1);
    // The new 0.5 interval counts from the call at 0.25, so nothing is due at 0.5 and the second
    // call comes at 0.75.
    TestKit::advance(0.25);
    EXPECT_EQ(fired, 1);
    TestKit::advance(0.25);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(sched().timerCount(), 1u);
}

TEST_F(SchedulerTest, OffStageNodeIsPausedButOtherTargetsRunAtOnce) {
    Scene* scene = runScene();
    Node* node = Node::create();
    // Keeps the node alive while it has no parent, both before it is added and after it is
    // removed.
    node->retain();
    int onNode = 0, onObject = 0;
    node->schedule([&](float) { ++onNode; }, 0.1f, "n");
    sched().schedule([&](float) { ++onObject; }, &g_targetA, 0.1f, false, "o");
    TestKit::advance(1.0);
    EXPECT_EQ(onNode, 0);
    EXPECT_EQ(onObject, 10);
    scene->addChild(node);
    TestKit::advance(0.5);
    EXPECT_EQ(onNode, 5);
    // Passing false keeps the node's timers registered; they only pause until it is added again.
    node->removeFromParentAndCleanup(false);
    TestKit::advance(0.5);
    EXPECT_EQ(onNode, 5);
    EXPECT_TRUE(node->isScheduled("n"));
    scene->addChild(node);
    TestKit::advance(0.1);
    EXPECT_EQ(onNode, 6);
    EXPECT_EQ(onObject, 21);
    node->release();
}

TEST_F(SchedulerTest, RemovingNodesFromCallbacksIsSafe) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int aFired = 0, bFired = 0;
    // a removes (and so destroys) both itself and b on its first tick.
    a->schedule(
        [&, a, b](float) {
            ++aFired;
            b->removeFromParent();
            // Last on purpose: it destroys the node whose timer is running.
            a->removeFromParent();
        },
        0.1f, "kill");
    b->schedule([&](float) { ++bFired; }, 0.1f, "b");
    TestKit::advance(1.0);
    EXPECT_EQ(aFired, 1);
    EXPECT_EQ(bFired, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(sched().timerCount(), 0u);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameByPriority) {
    std::vector<std::string> order;
    // Registered first but with the higher number, so the expected order shows that lower
    // priorities run first.
    sched().scheduleEveryFrame(&g_targetB, 5, [&](float) { order.push_back("b"); });
    sched().scheduleEveryFrame(&g_targetA, -1, [&](float) { order.push_back("a"); });
    TestKit::frame();
    TestKit::frame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "b"}));
    sched().unscheduleEveryFrame(&g_targetA);
    TestKit::frame();
    EXPECT_EQ(order.back(), "b");
    EXPECT_EQ(order.size(), 5u);
}

namespace {
class Ticker : public Node {
public:
    static Ticker* create() { return autoreleased(new Ticker()); }
    void update(float dt) override { seconds += dt; }
    double seconds = 0;
};
}  // namespace

TEST_F(SchedulerTest, NodeUpdateFollowsTheStage) {
    Scene* scene = runScene();
    Ticker* t = Ticker::create();
    t->scheduleEveryFrame();
    scene->addChild(t);
    TestKit::advance(0.5);
    EXPECT_NEAR(t->seconds, 0.5, 1e-4);
    t->unscheduleAllCallbacks();
    TestKit::advance(0.5);
    EXPECT_NEAR(t->seconds, 0.5, 1e-4);
}

TEST_F(SchedulerTest, PauseAndResumeTarget) {
    int fired = 0;
    sched().schedule([&](float) { ++fired; }, &g_targetA, 0.1f, false, "p");
    sched().pauseTarget(&g_targetA);
    TestKit::advance(1.0);
    EXPECT_EQ(fired, 0);
    sched().resumeTarget(&g_targetA);
    // Paused time is not made up: 10 calls, not 20.
    TestKit::advance(1.0);
    EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, TimerAddedInsideACallbackStartsNextFrame) {
    int inner = 0;
    // With interval 0 the new timer would be due at once, so this shows that a pass does not run
    // timers added during it.
    sched().scheduleOnce([&](float) { sched().schedule([&](float) { ++inner; }, &g_targetB, 0, false, "every"); },
                         &g_targetA, 0, "spawn");
    TestKit::frame();
    EXPECT_EQ(inner, 0);
    TestKit::frame();
    EXPECT_EQ(inner, 1);
}
