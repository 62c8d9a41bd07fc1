// Frame animations: frames advance with the clock, loops, restoring the first
// frame, the animation cache.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "lm/Animation.h"
#include "lm/AnimationLibrary.h"
#include "lm/FrameAnimate.h"
#include "lm/Sprite.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

// anim_0 .. anim_3, 0.1 s each.
Animation* fourFrames(unsigned loops = 1) {
    Animation* a = Animation::create();
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(a->addSpriteFrameWithName("anim_" + std::to_string(i) + ".png"));
    a->setDelayPerUnit(0.1f);
    a->setLoops(loops);
    return a;
}

struct Step {
    double at;  // seconds since the action started
    const char* frame;
};

// Puts a sprite on a running scene with a frame that is not part of the animation. Its size, 120 x
// 40, differs from the 32 x 32 of the animation's frames, so a restored or untouched sprite can be
// told from an animated one.
class AnimationTest : public WidgetTest {
protected:
    void SetUp() override {
        // Must come first: it loads the sheet from which the sprite takes its frame.
        WidgetTest::SetUp();
        scene = runScene();
        sprite = Sprite::createWithFrameName("btn_normal.png");
        scene->addChild(sprite);
    }

    // Advances the clock to each step's time and checks the frame shown.
    void expectSteps(const std::vector<Step>& steps) {
        double now = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.at);
            // Step times count from the start, so only the difference is advanced: from 0.05 to
            // 0.15 that is 0.1 s. The steps must therefore be in rising order.
            TestKit::advance(s.at - now);
            now = s.at;
            EXPECT_EQ(TestKit::frameNameOf(sprite), s.frame);
        }
    }

    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

}  // namespace

TEST_F(AnimationTest, FramesAdvanceOverTheClock) {
    Animation* a = fourFrames();
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    FrameAnimate* action = act::animate(a);
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 0.4f);
    sprite->startAction(action);
    // The samples lie in the middle of each 0.1 s slot, away from the borders where rounding could
    // pick the neighbour. At 0.6 s the action is over and the last frame stays.
    expectSteps(
        {{0.05, "anim_0.png"}, {0.15, "anim_1.png"}, {0.25, "anim_2.png"}, {0.35, "anim_3.png"}, {0.6, "anim_3.png"}});
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
}

TEST_F(AnimationTest, LoopsRepeatTheFrames) {
    sprite->startAction(act::animate(fourFrames(2)));
    // One loop lasts 0.4 s, so 0.45 is 0.05 s into the second loop and shows the first frame
    // again.
    expectSteps({{0.15, "anim_1.png"}, {0.45, "anim_0.png"}, {0.75, "anim_3.png"}, {1.0, "anim_3.png"}});
}

TEST_F(AnimationTest, RestoresTheOriginalFrame) {
    Animation* a = fourFrames();
    a->setRestoreOriginalFrame(true);
    sprite->startAction(act::animate(a));
    expectSteps({{0.25, "anim_2.png"}, {0.5, "btn_normal.png"}});
    EXPECT_EQ(sprite->getContentSize(), Size(120, 40));
}

TEST_F(AnimationTest, TargetRemovedMidwayIsSafe) {
    sprite->startAction(act::animate(fourFrames()));
    TestKit::advance(0.15);
    sprite->removeFromParent();
    // There is nothing to compare: the test passes if the remaining 0.25 s of the animation go by
    // without touching the removed sprite.
    TestKit::advance(0.5);
}

TEST_F(AnimationTest, OnANonSpriteOnlyTimePasses) {
    Node* n = Node::create();
    scene->addChild(n);
    n->startAction(act::animate(fourFrames()));
    TestKit::advance(0.2);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    TestKit::advance(0.3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, BuildingAnimations) {
    EXPECT_EQ(act::animate(nullptr), nullptr);
    Animation* a = Animation::create();
    EXPECT_FALSE(a->addSpriteFrameWithName("no_such_frame.png"));
    a->addSpriteFrame(nullptr);
    EXPECT_EQ(a->getFrameCount(), 0u);
    a->setLoops(0);
    EXPECT_EQ(a->getLoops(), 1u);
    Animation* b = Animation::create(
        {FrameCache::instance().getFrame("anim_0.png"), nullptr, FrameCache::instance().getFrame("anim_1.png")}, 0.2f,
        3);
    EXPECT_EQ(b->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(b->getDuration(), 0.4f);
    // The null entry is skipped, so one loop is 2 * 0.2 = 0.4 s. The animation reports a single
    // loop, the action all three: 1.2 s.
    EXPECT_FLOAT_EQ(act::animate(b)->getDuration(), 1.2f);
    // An empty animation finishes at once without touching the sprite.
    sprite->startAction(act::animate(Animation::create()));
    TestKit::frame();
    EXPECT_EQ(TestKit::frameNameOf(sprite), "btn_normal.png");
}

TEST_F(AnimationTest, CacheByName) {
    AnimationLibrary& cache = AnimationLibrary::instance();
    // The library is shared by the whole process, so entries of earlier tests must go before its
    // size is checked.
    cache.removeAllAnimations();
    Animation* a = fourFrames();
    cache.addAnimation(a, "game_play_star");
    EXPECT_EQ(cache.getAnimation("game_play_star"), a);
    EXPECT_EQ(cache.getAnimation("unknown"), nullptr);
    Animation* b = fourFrames();
    cache.addAnimation(b, "game_play_star");  // replaces
    EXPECT_EQ(cache.getAnimation("game_play_star"), b);
    // No time passes, but the autoreleased references are dropped.
    Stage::instance().advance(0);  // only the cache holds them now
    sprite->startAction(act::animate(cache.getAnimation("game_play_star")));
    cache.removeAnimation("game_play_star");
    EXPECT_EQ(cache.getAnimation("game_play_star"), nullptr);
    expectSteps({{0.15, "anim_1.png"}});  // the running action keeps its animation
    EXPECT_EQ(cache.size(), 0u);
}
