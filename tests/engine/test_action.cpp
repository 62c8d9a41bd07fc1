/*
 * Runs actions on nodes of a live stage and checks where they leave the node, when their callbacks
 * fire and what the action runner still holds. A test starts a scene, adds a node, starts an
 * action and then lets time pass in frames of a sixtieth of a second. The end states come from a
 * table run by one parameterized test; the other tests cover nodes that die, stop or start actions
 * in the middle of a step. Death counters and the runner's action count show whether anything was
 * left behind.
 */
#include <cmath>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "lm/Action.h"
#include "lm/ActionRunner.h"
#include "lm/Actions.h"
#include "lm/EaseAction.h"
#include "lm/Node.h"
#include "lm/ReleasePool.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

// Counts its own destruction in an int that belongs to the test body. The stage is reset only
// after the body has returned, so a probe has to die before then or its destructor would write to
// a local that no longer exists.
class Probe : public Node {
public:
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }
    static Probe* create(int* deaths) { return autoreleased(new Probe(deaths)); }

private:
    int* m_deaths;
};

// Positions are reached through many float steps, so they are compared with a small tolerance and
// not for equality.
void expectNear(const Vec2& got, const Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

}  // namespace

using ActionTest = EngineTest;

TEST_F(ActionTest, CallAfterOneSecondMoveFiresExactlyAtOneSecond) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    bool called = false;
    Vec2 whenCalled;
    n->startAction(act::sequence({act::moveBy(1.0f, Vec2(60, 0)), act::call([&] {
                                      // The position is copied inside the callback, which shows
                                      // that the move has already put the node at its end when the
                                      // next action of the sequence runs.
                                      called = true;
                                      whenCalled = n->getPosition();
                                  })}));
    // Sixty frames make up the second. The first 59 must not fire the call; the 60th has to finish
    // the move and fire it in the same frame.
    for (int frame = 1; frame < 60; ++frame) {
        TestKit::frame();
        ASSERT_FALSE(called) << "frame " << frame;
    }
    TestKit::frame();
    EXPECT_TRUE(called);
    expectNear(whenCalled, Vec2(60, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// One row of the end state table. The action is given as a function, so it is built inside the
// running test, after the stage has been reset, and not when the table is set up.
struct EndCase {
    const char* name;
    std::function<Action*()> make;
    float seconds;  // time to let pass
    std::function<void(Node*)> check;
};

class ActionEndTest : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndTest, ReachesItsEndState) {
    const EndCase& c = GetParam();
    Scene* scene = runScene();
    Node* n = Node::create();
    // The checks in the table count from this start: a moveBy of (5, -5) ends at (15, 5), and a
    // rotateBy of -50 ends at 300.
    n->setPosition(10, 10);
    n->setRotation(350);
    scene->addChild(n);
    n->startAction(c.make());
    TestKit::advance(c.seconds);
    c.check(n);
}

// Rows that stop before the end pin down the path as well. From 350 to 10 the short way is +20, so
// half of it reads 360. Two hops in one second put the first top at 0.25 s, at y = 10 + 30 = 40.
// Ease-in with rate 2 gives 0.5 squared = 0.25 at half time, so x = 10 + 25 = 35; ease-out gives
// the root of 0.25 = 0.5, so x = 10 + 50 = 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionEndTest,
    ::testing::Values(
        EndCase{"moveTo", [] { return act::moveTo(0.5f, Vec2(100, 50)); }, 0.5f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(100, 50)); }},
        EndCase{"moveBy", [] { return act::moveBy(0.5f, Vec2(5, -5)); }, 0.5f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(15, 5)); }},
        EndCase{"moveHalfway", [] { return act::moveBy(1.0f, Vec2(10, 0)); }, 0.5f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(15, 10)); }},
        EndCase{"scaleTo", [] { return act::scaleTo(0.3f, 2, 3); }, 0.3f,
                [](Node* n) {
                    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
                    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
                }},
        EndCase{"scaleBy",
                [] {
                    // The scaleTo of zero length sets 2 at once and uses up no time, so scaleBy
                    // gets the whole 0.2 s and ends at 2 * 1.5 = 3.
                    return act::sequence({act::scaleTo(0, 2), act::scaleBy(0.2f, 1.5f)});
                },
                0.2f, [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 3); }},
        EndCase{"fadeOut", [] { return act::fadeOut(0.2f); }, 0.2f, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        EndCase{"fadeTo",
                [] {
                    // Starts the fade from 0, so that fadeTo has to climb to 100 instead of coming
                    // down from full opacity.
                    return act::sequence({act::fadeOut(0), act::fadeTo(0.2f, 100)});
                },
                0.2f, [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        EndCase{"rotateToShortWay", [] { return act::rotateTo(0.2f, 10); }, 0.2f,
                [](Node* n) { EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 10, 1e-3); }},
        EndCase{"rotateToHalfway", [] { return act::rotateTo(1.0f, 10); }, 0.5f,
                [](Node* n) { EXPECT_NEAR(n->getRotation(), 360, 1e-3); }},
        EndCase{"rotateBy", [] { return act::rotateBy(0.2f, -50); }, 0.2f,
                [](Node* n) { EXPECT_NEAR(n->getRotation(), 300, 1e-3); }},
        EndCase{"tintTo", [] { return act::tintTo(0.2f, 10, 20, 30); }, 0.2f,
                [](Node* n) { EXPECT_EQ(n->getColor(), Color3(10, 20, 30)); }},
        EndCase{"jumpBy", [] { return act::jumpBy(0.4f, Vec2(40, 0), 30, 2); }, 0.4f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(50, 10)); }},
        EndCase{"jumpTopOfHop", [] { return act::jumpTo(1.0f, Vec2(10, 10), 30, 2); }, 0.25f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(10, 40)); }},
        EndCase{"bezierTo", [] { return act::bezierTo(0.5f, Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)); }, 0.5f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(100, 0)); }},
        EndCase{"bezierBy", [] { return act::bezierBy(0.5f, Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)); }, 0.5f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(110, 10)); }},
        EndCase{"place", [] { return act::place(Vec2(1, 2)); }, 0.02f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(1, 2)); }},
        EndCase{"hide", [] { return act::hide(); }, 0.02f, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        EndCase{"hideThenShow",
                [] {
                    // The delay ends at 0.1 s and the check comes at 0.2 s, well after show has
                    // run.
                    return act::sequence({act::hide(), act::delay(0.1f), act::show()});
                },
                0.2f, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        EndCase{"toggleTwice", [] { return act::repeat(act::toggleVisibility(), 2); }, 0.02f,
                [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        EndCase{"blinkRestores", [] { return act::blink(0.5f, 3); }, 0.5f,
                [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        EndCase{"easeInOutEnds", [] { return act::easeInOut(act::moveBy(0.5f, Vec2(10, 0)), 2); }, 0.5f,
                [](Node* n) { expectNear(n->getPosition(), Vec2(20, 10)); }},
        EndCase{"easeInIsSlowFirst", [] { return act::easeIn(act::moveBy(1.0f, Vec2(100, 0)), 2); }, 0.5f,
                [](Node* n) { EXPECT_NEAR(n->getPositionX(), 35, 1e-2); }},
        EndCase{"easeOutIsFastFirst", [] { return act::easeOut(act::moveBy(1.0f, Vec2(100, 0)), 2); }, 0.25f,
                [](Node* n) { EXPECT_NEAR(n->getPositionX(), 60, 1e-2); }},
        EndCase{"spawnLastsTheLongest",
                [] {
                    return act::spawn({act::moveBy(0.2f, Vec2(10, 0)), act::fadeOut(0.4f)});
                },
                0.2f,
                [](Node* n) {
                    expectNear(n->getPosition(), Vec2(20, 10));
                    // Half of the 0.4 s fade has passed: 255 / 2 = 127.5. The tolerance of 1
                    // accepts rounding either way.
                    EXPECT_NEAR(n->getOpacity(), 128, 1);
                    // The move is over but the fade has 0.2 s to go, so the spawn still counts as
                    // one running action.
                    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
                }},
        EndCase{"repeatThrice", [] { return act::repeat(act::moveBy(0.1f, Vec2(1, 0)), 3); }, 0.3f,
                [](Node* n) {
                    // Each round of a relative move starts where the last one ended: 10 + 3 * 1 =
                    // 13.
                    expectNear(n->getPosition(), Vec2(13, 10));
                    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
                }},
        EndCase{"foreverKeepsGoing", [] { return act::forever(act::moveBy(0.1f, Vec2(1, 0))); }, 5.0f,
                [](Node* n) {
                    // 5 s hold 50 rounds of 0.1 s, so x = 10 + 50. The tolerance is wider here
                    // because the rounding adds up over the rounds.
                    EXPECT_NEAR(n->getPositionX(), 60, 1e-2);
                    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
                }},
        EndCase{"delayOnly", [] { return act::delay(0.3f); }, 0.2f,
                [](Node* n) { EXPECT_EQ(n->getNumberOfRunningActions(), 1u); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, EaseCurves) {
    using M = EaseAction::Mode;
    EXPECT_FLOAT_EQ(EaseAction::curve(M::In, 2, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseAction::curve(M::Out, 2, 0.25f), 0.5f);
    // InOut joins two halves at 0.5. The first is half of (2t) squared: t = 0.25 gives 0.5 * 0.25
    // = 0.125. The second mirrors it, so t = 0.75 gives 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(EaseAction::curve(M::InOut, 2, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseAction::curve(M::InOut, 2, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(EaseAction::curve(M::InOut, 2, 1), 1);
}

TEST_F(ActionTest, CallsInsideRepeatsAndForeverFireOncePerCycle) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int inRepeat = 0, inForever = 0;
    n->startAction(act::repeat(act::sequence({act::delay(0.25f), act::call([&] { ++inRepeat; })}), 3));
    n->startAction(act::forever(act::sequence({act::delay(0.5f), act::call([&] { ++inForever; })})));
    // The repeat is done after 3 * 0.25 = 0.75 s and must stay at 3 for the remaining time, while
    // the endless one fits 2 / 0.5 = 4 cycles.
    TestKit::advance(2.0);
    EXPECT_EQ(inRepeat, 3);
    EXPECT_EQ(inForever, 4);
    // One long frame catches up the same way.
    Stage::instance().advance(2.0f);
    // The single step spans four cycles, so the time left over from one cycle has to flow into the
    // next: 4 + 4 = 8. One cycle per step would give 5.
    EXPECT_EQ(inForever, 8);
}

TEST_F(ActionTest, NodeRemovedMidActionStopsSafely) {
    Scene* scene = runScene();
    int deaths = 0;
    Probe* n = Probe::create(&deaths);
    scene->addChild(n);
    n->startAction(act::moveBy(1.0f, Vec2(100, 0)));
    TestKit::advance(0.5);
    n->removeFromParent();
    // Checked before any further frame: the scene held the last reference, so the node dies inside
    // removeFromParent and a running action does not keep it alive.
    EXPECT_EQ(deaths, 1);
    TestKit::advance(1.0);  // under ASan: the manager must not touch the freed node
    EXPECT_EQ(Stage::instance().getActionRunner()->actionCount(), 0u);
}

TEST_F(ActionTest, NodeDestroyedWithoutCleanupForgetsItsActions) {
    Scene* scene = runScene();
    int deaths = 0;
    Probe* n = Probe::create(&deaths);
    scene->addChild(n);
    n->startAction(act::moveBy(1.0f, Vec2(100, 0)));
    TestKit::advance(0.5);
    n->removeFromParentAndCleanup(false);  // no cleanup: the action is still held
    EXPECT_EQ(deaths, 1);
    TestKit::advance(1.0);
    // Nothing stopped the action before the node died, so the count can reach zero only if the
    // node's end also takes its action out of the runner.
    EXPECT_EQ(Stage::instance().getActionRunner()->actionCount(), 0u);
}

TEST_F(ActionTest, NodeDestroyedByItsOwnCallKeepsTheFrameSafe) {
    Scene* scene = runScene();
    int deaths = 0;
    Probe* n = Probe::create(&deaths);
    Probe* other = Probe::create(&deaths);
    scene->addChild(n);
    scene->addChild(other);
    other->startAction(act::moveBy(1.0f, Vec2(1, 0)));
    // The callback takes away two nodes while the runner is in the middle of its step: the one
    // whose action is being run and another that also has an action. The moveBy that follows in
    // the sequence must not run on the dead node.
    n->startAction(act::sequence({act::delay(0.1f), act::call([&] {
                                      other->removeFromParent();
                                      n->removeFromParent();
                                  }),
                                  act::moveBy(1.0f, Vec2(5, 5))}));
    // A second action on the same node, so the runner still has one of its actions on the list
    // when the node goes away.
    n->startAction(act::moveBy(1.0f, Vec2(1, 0)));
    TestKit::advance(0.5);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(Stage::instance().getActionRunner()->actionCount(), 0u);
}

TEST_F(ActionTest, RemoveSelfEndsTheNode) {
    Scene* scene = runScene();
    int deaths = 0;
    Probe* n = Probe::create(&deaths);
    scene->addChild(n);
    n->startAction(act::sequence({act::fadeOut(0.2f), act::removeSelf()}));
    // removeSelf takes no time, so it runs in the frame that finishes the fade and 0.2 s are
    // enough to lose the node.
    TestKit::advance(0.2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, StopAllFromInsideACallStopsTheRest) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    bool after = false;
    // Both calls take no time and are due in the same frame, so the stop has to take effect within
    // the sequence's own step and not only from the next frame on.
    n->startAction(act::sequence({act::call([&] { n->stopAllActions(); }), act::call([&] { after = true; })}));
    TestKit::advance(0.1);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    Action* a = n->startAction(act::moveBy(1.0f, Vec2(10, 0)));
    // startAction hands back the action it was given, so the tag can be set after the start.
    a->setTag(3);
    n->startAction(act::fadeOut(1.0f))->setTag(4);
    EXPECT_EQ(n->getActionByTag(3), a);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->stopActionByTag(3);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    TestKit::advance(0.5);
    // The move was stopped before any frame had passed, so x is exactly 0, although the fade went
    // on running.
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    n->stopAction(n->getActionByTag(4));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OffStageActionsWaitForEnter) {
    Scene* scene = runScene();
    Node* n = Node::create();
    // Without a parent nothing else holds the node, and the frames below would free it.
    n->retain();
    n->startAction(act::moveBy(1.0f, Vec2(10, 0)));
    TestKit::advance(1.0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    TestKit::advance(0.5);
    // The second spent off stage does not count: only 0.5 s of the move have run, which makes 5
    // and not 10.
    EXPECT_NEAR(n->getPositionX(), 5, 1e-3);
    n->release();
}

namespace {
// A custom action from outside the engine: counts its updates.
class CountingAction : public Interval {
public:
    // The counter stays the caller's and must outlive the action, which writes to it on every
    // update.
    static CountingAction* create(float d, int* updates) {
        auto* a = new CountingAction(d);
        a->m_updates = updates;
        return autoreleased(a);
    }
    void update(float t) override {
        (void)t;
        ++*m_updates;
    }

private:
    explicit CountingAction(float d) : Interval(d) {}
    int* m_updates = nullptr;
};
}  // namespace

TEST_F(ActionTest, IntervalCanBeSubclassed) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int updates = 0;
    n->startAction(act::sequence({CountingAction::create(0.5f, &updates), act::delay(0.1f)}));
    TestKit::advance(1.0);
    // 0.5 s at 60 frames a second make 30 updates, one per frame. The rest of the second adds
    // none, so a finished action in a sequence is not updated again.
    EXPECT_EQ(updates, 30);
}

TEST_F(ActionTest, AnActionRunsOnOneNodeAtATime) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Action* move = act::moveBy(0.1f, Vec2(1, 0));
    // Without this reference the action would be freed once its first run is over, and the second
    // start would use a dead pointer.
    move->retain();  // kept alive past its first run
    a->startAction(move);
    b->startAction(move);  // refused: already running on a
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    TestKit::advance(0.1);
    EXPECT_FLOAT_EQ(a->getPositionX(), 1);
    // A finished action may run again.
    TestKit::frame();
    b->startAction(move);
    TestKit::advance(0.1);
    EXPECT_FLOAT_EQ(b->getPositionX(), 1);
    move->release();
}

TEST_F(ActionTest, RunningActionsFromInsideAStep) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->startAction(
        act::sequence({act::delay(0.1f), act::call([n] { n->startAction(act::moveBy(0.5f, Vec2(10, 0))); })}));
    TestKit::advance(0.1);
    // The sequence ends in the very step whose callback starts the move, so the one action counted
    // here is the new move.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    TestKit::advance(0.5);
    // The move gets all 30 frames of its 0.5 s. Had it started one frame late, x would be about
    // 9.67.
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
}
