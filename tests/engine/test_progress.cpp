// Progress timers: clamped settings and the progress actions over the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "WidgetFixture.h"
#include "lm/ProgressShape.h"
#include "lm/ProgressTween.h"
#include "lm/Sprite.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

class ProgressTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the scene and the sprite are made.
        WidgetTest::SetUp();
        scene = runScene();
        timer = ProgressShape::create(Sprite::createWithFrameName("bar.png"));
        scene->addChild(timer);
    }

    Scene* scene = nullptr;
    ProgressShape* timer = nullptr;
};

}  // namespace

TEST_F(ProgressTest, SettingsAreClamped) {
    ASSERT_NE(timer, nullptr);
    // Without a sprite there is nothing to show, and create() returns null.
    EXPECT_EQ(ProgressShape::create(nullptr), nullptr);
    EXPECT_EQ(timer->getContentSize(), Size(100, 16));
    EXPECT_EQ(timer->getType(), ProgressShape::Type::Radial);
    EXPECT_EQ(TestKit::frameNameOf(timer->getSprite()), "bar.png");
    struct Case {
        float set, got;
    };
    // NaN has a row of its own because it compares false with everything and would slip through a
    // plain pair of range checks; it must end as 0.
    const std::vector<Case> cases = {
        {50, 50}, {-5, 0}, {150, 100}, {100, 100}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        timer->setPercentage(c.set);
        EXPECT_FLOAT_EQ(timer->getPercentage(), c.got);
    }
    timer->setType(ProgressShape::Type::Bar);
    // Each axis is clamped to 0..1 on its own: (0, 2) becomes (0, 1), and (1, -1) below becomes
    // (1, 0).
    timer->setMidpoint(Vec2{0, 2});
    timer->setBarChangeRate(Vec2{1, -1});
    timer->setReverseDirection(true);
    EXPECT_EQ(timer->getType(), ProgressShape::Type::Bar);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_TRUE(timer->isReverseDirection());
}

TEST_F(ProgressTest, ProgressToRunsFromTheCurrentValue) {
    timer->setPercentage(20);
    timer->startAction(act::progressTo(1.0f, 100));
    struct Step {
        double at;
        float pct;
    };
    // The action covers the remaining 80 from 20, so a quarter of the time gives 20 + 80 x 0.25 =
    // 40. The last step lies past the end and must stay at 100.
    const std::vector<Step> steps = {{0.25, 40}, {0.5, 60}, {1.0, 100}, {1.5, 100}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // The table holds absolute times while advance() takes a span, hence the difference.
        TestKit::advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(timer->getPercentage(), s.pct, 0.01);
    }
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressTest, ProgressFromToCountsDown) {
    timer->setPercentage(30);
    // The given start of 100 replaces the 30 set before.
    timer->startAction(act::progressFromTo(2.0f, 100, 0));
    TestKit::frame();
    EXPECT_NEAR(timer->getPercentage(), 100 - 100 / 120.0, 0.01);  // one frame of 1/60 s in 2 s
    // Completes the first second together with the frame above, which is half of the 2 s.
    TestKit::advance(1.0 - 1 / 60.0);
    EXPECT_NEAR(timer->getPercentage(), 50, 0.01);
    TestKit::advance(1.5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0.f);
}

TEST_F(ProgressTest, OnOtherNodesOnlyTimePasses) {
    Node* n = Node::create();
    scene->addChild(n);
    // A plain node has no percentage to change, but the action must still run out and be removed.
    n->startAction(act::progressTo(0.5f, 100));
    TestKit::advance(1.0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // Removed while running: stops without touching freed memory.
    timer->startAction(act::progressTo(1.0f, 100));
    TestKit::advance(0.2);
    // The scene gives up its reference here, so timer must not be used from this point on.
    timer->removeFromParent();
    TestKit::advance(1.0);
}
