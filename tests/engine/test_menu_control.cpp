// Control base: state, event handlers, and a subclass taking touches through
// the hooks (the way a slider does).
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "lm/Control.h"
#include "lm/TestKit.h"
#include "lm/Touch.h"

using namespace lm;

namespace {

// A horizontal track of 100 x 20: value = x / width while dragging.
class TrackControl : public Control {
public:
    // Until autorelease() the object belongs to this function alone, so a failed init() may delete
    // it directly. After that the pool holds the only reference, and a caller has to add the track
    // to a parent or retain it before the next drain.
    static TrackControl* create() {
        auto* c = new TrackControl();
        if (!c->init()) {
            delete c;
            return nullptr;
        }
        c->setContentSize(Size{100, 20});
        c->autorelease();
        return c;
    }
    float value = 0;

protected:
    // Returning false leaves the touch unclaimed. TouchDown goes out before moveTo(), so a handler
    // sees the press before the first ValueChanged it causes.
    bool onTouchBegan(const Touch& t) override {
        if (!canTakeTouch() || !isTouchInside(t)) return false;
        setHighlighted(true);
        sendActionsForControlEvents(TouchDown);
        moveTo(t);
        return true;
    }
    void onTouchMoved(const Touch& t) override { moveTo(t); }
    // The highlight is cleared before the event goes out, so a handler already finds the control
    // released. The value is not updated here; it stays as the last move left it.
    void onTouchEnded(const Touch& t) override {
        setHighlighted(false);
        sendActionsForControlEvents(isTouchInside(t) ? TouchUpInside : TouchUpOutside);
    }

private:
    // A local x of 25 gives 25 / 100 = 0.25, and anything left or right of the track is clamped to
    // 0 or 1. The early return keeps ValueChanged for real changes: dragging on past the end sends
    // nothing more.
    void moveTo(const Touch& t) {
        float v = getTouchLocation(t).x / getContentSize().width;
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        if (v == value) return;
        value = v;
        sendActionsForControlEvents(ValueChanged);
    }
};

using ControlTest = EngineTest;

}  // namespace

TEST_F(ControlTest, StateFollowsFlags) {
    Control* c = Control::create();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getState(), Control::State::Normal);
    EXPECT_EQ(c->getContentSize(), Size(0, 0));
    c->setHighlighted(true);
    EXPECT_EQ(c->getState(), Control::State::Highlighted);
    // The flags set earlier stay on, so this shows the precedence: selected wins over highlighted,
    // and disabled wins over both.
    c->setSelected(true);
    EXPECT_EQ(c->getState(), Control::State::Selected);
    c->setEnabled(false);
    EXPECT_EQ(c->getState(), Control::State::Disabled);
}

TEST_F(ControlTest, HandlersGetTheirEventsOnly) {
    Control* c = Control::create();
    std::vector<unsigned> seen;
    const int id = c->addHandler(
        [&](Object* sender, unsigned ev) {
            EXPECT_EQ(sender, c);
            seen.push_back(ev);
        },
        Control::ValueChanged | Control::TouchUpInside);
    // An empty handler is refused, and 0 is the id that says so.
    EXPECT_EQ(c->addHandler(nullptr, Control::ValueChanged), 0);
    c->sendActionsForControlEvents(Control::TouchDown);
    // Two bits in one call reach the handler as two separate calls, TouchUpInside first, whatever
    // the order in the mask. The TouchDown before it was not subscribed and leaves no entry.
    c->sendActionsForControlEvents(Control::ValueChanged | Control::TouchUpInside);
    EXPECT_EQ(seen, (std::vector<unsigned>{Control::TouchUpInside, Control::ValueChanged}));
    c->removeHandler(id);
    c->sendActionsForControlEvents(Control::ValueChanged);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlTest, SubclassDragsThroughTheHooks) {
    Scene* scene = runScene();
    TrackControl* track = TrackControl::create();
    track->setPosition(Vec2{100, 100});  // anchored in the middle: 50..150 x 90..110
    scene->addChild(track);
    std::vector<unsigned> events;
    track->addHandler([&](Object*, unsigned ev) { events.push_back(ev); },
                      Control::TouchDown | Control::ValueChanged | Control::TouchUpInside | Control::TouchUpOutside);
    // World x 75 is 25 from the left edge at 50, hence the value 0.25.
    ASSERT_TRUE(TestKit::touchBegan(Vec2{75, 100}));
    EXPECT_TRUE(track->isHighlighted());
    EXPECT_FLOAT_EQ(track->value, 0.25f);
    // The drag goes on outside the track: local x is 150, and 1.5 is clamped to 1. Lifting at the
    // same point is what makes the last event TouchUpOutside.
    TestKit::touchMoved(Vec2{200, 100});
    EXPECT_FLOAT_EQ(track->value, 1.f);
    TestKit::touchEnded(Vec2{200, 100});
    EXPECT_FALSE(track->isHighlighted());
    EXPECT_EQ(events, (std::vector<unsigned>{Control::TouchDown, Control::ValueChanged, Control::ValueChanged,
                                             Control::TouchUpOutside}));
    track->setEnabled(false);
    EXPECT_FALSE(TestKit::touchBegan(Vec2{75, 100}));
}
