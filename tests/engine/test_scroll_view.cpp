// Scroll views: offsets and their edges, touch dragging, bounce and delegate.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "lm/Layer.h"
#include "lm/ScrollView.h"
#include "lm/TestKit.h"
#include "lm/TouchListener.h"

using namespace lm;

namespace {

struct CountingDelegate : ScrollWatcher {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

// Puts a layer that claims whatever touch reaches it behind the view. behindTouches therefore
// tells whether the view took a touch or let it through.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        Layer* behind = Layer::create();
        TouchListener* l = TouchListener::create();
        l->onBegan = [this](const Touch&) {
            ++behindTouches;
            return true;
        };
        behind->addTouchListener(l);
        scene->addChild(behind);
        // View 200 x 100 at (50, 50) over a 200 x 300 container.
        Node* content = Node::create();
        content->setContentSize(Size{200, 300});
        view = ScrollView::create(Size{200, 100}, content);
        view->setPosition(Vec2{50, 50});
        view->setDirection(ScrollView::Direction::Vertical);
        view->setDelegate(&delegate);
        // Order 1 places the view in front of the layer, so it is offered touches first.
        scene->addChild(view, 1);
    }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    CountingDelegate delegate;
    int behindTouches = 0;
};

}  // namespace

TEST_F(ScrollViewTest, OffsetsAreClampedWithoutBounce) {
    view->setBounceable(false);
    // The lower limit is view size minus container size: 100 - 300 = -200 vertically and 200 - 200
    // = 0 horizontally, which is why an asked x of 30 comes back as 0.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -200));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    struct Case {
        Vec2 asked, got;
    };
    const std::vector<Case> cases = {
        {{0, -100}, {0, -100}}, {{0, 50}, {0, 0}}, {{0, -300}, {0, -200}}, {{30, -100}, {0, -100}}};
    for (const Case& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got);
    }
    // One notice per call, counting the clamped ones; each row also ends at a different offset
    // from the row before it.
    EXPECT_EQ(delegate.scrolls, int(cases.size()));
    view->setBounceable(true);
    view->setContentOffset(Vec2{0, 50});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50));
}

TEST_F(ScrollViewTest, SmallContainerSitsAtTheTopLeft) {
    view->setContainerSize(Size{100, 50});
    // With y pointing up, the top is reached at 100 - 50 = 50. There is no room to scroll, so any
    // request lands there.
    EXPECT_EQ(view->clampOffset(Vec2{0, 0}), Vec2(0, 50));
    EXPECT_EQ(view->clampOffset(Vec2{80, -10}), Vec2(0, 50));
}

TEST_F(ScrollViewTest, DragMovesTheContainerAlongItsDirection) {
    view->setBounceable(false);
    view->setContentOffset(Vec2{0, -200});
    ASSERT_TRUE(TestKit::touchBegan(Vec2{100, 100}));
    TestKit::touchMoved(Vec2{100, 104});  // below the drag threshold
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
    EXPECT_FALSE(view->isTouchMoved());
    TestKit::touchMoved(Vec2{100, 130});
    EXPECT_TRUE(view->isDragging());
    // Movement counts from where the touch began, so the 4 units under the threshold are not lost:
    // -200 + 30 = -170.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -170));
    TestKit::touchMoved(Vec2{130, 140});  // vertical only
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -160));
    // 260 further up would give 100, past the upper limit of 0.
    TestKit::touchMoved(Vec2{130, 400});  // stops at the edge
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    TestKit::touchEnded(Vec2{130, 400});
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(behindTouches, 0);
}

TEST_F(ScrollViewTest, TouchOutsideTheViewIsNotClaimed) {
    // The view spans 50 to 250 by 50 to 150, so this tap misses it; the result is true because the
    // layer behind claims it.
    EXPECT_TRUE(TestKit::tap(Vec2{300, 300}));
    EXPECT_EQ(behindTouches, 1);
    view->setTouchEnabled(false);
    TestKit::tap(Vec2{100, 100});
    EXPECT_EQ(behindTouches, 2);
}

TEST_F(ScrollViewTest, BounceSpringsBackWhenReleased) {
    view->setContentOffset(Vec2{0, -200});
    // Relies on bounce being on without having been set here.
    TestKit::touchBegan(Vec2{100, 60});
    TestKit::touchMoved(Vec2{100, 60 - 50});  // pulls the top edge down by 50
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -250));
    TestKit::touchEnded(Vec2{100, 10});
    EXPECT_TRUE(view->isAnimating());
    // The extra 0.02 is a little more than one 1/60 second frame, so the last step is surely
    // included.
    TestKit::advance(ScrollView::kAnimationSeconds + 0.02);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, AnimatedOffsetRunsOnTheClock) {
    view->setContentOffset(Vec2{0, -200}, true);
    // Starting the animation moves nothing until time advances.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    TestKit::advance(0.05);
    const float mid = view->getContentOffset().y;
    EXPECT_LT(mid, 0.f);
    EXPECT_GT(mid, -200.f);
    // Brings the total to 0.25 seconds, by which the move must be over, while 0.05 must still fall
    // inside it.
    TestKit::advance(0.2);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
    // Removed mid-way: the move completes at once and no timer outlives the view.
    view->retain();
    view->setContentOffset(Vec2{0, -100}, true);
    // The offset must jump to its target with no time passing. The reference taken above keeps the
    // view readable once its parent lets go.
    view->removeFromParent();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    // A timer left behind would run here.
    TestKit::advance(0.2);
    view->release();
}
