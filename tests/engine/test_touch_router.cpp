/*
 * Checks which listeners the touch router asks, in what order, and what happens when a callback
 * changes the scene under it. Tests build small scenes of nodes that write each event to a log,
 * send touches or the back key through TestKit and compare the log. A listener is asked in onBegan
 * and gets the later events of that touch only if it claimed it; a claim that swallows keeps the
 * touch from the listeners behind. Several tests run a frame before the first touch, so that the
 * release pool has let go of the new nodes and the scene holds them alone.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "lm/ColorLayer.h"
#include "lm/KeyListener.h"
#include "lm/Node.h"
#include "lm/TestKit.h"
#include "lm/TouchListener.h"
#include "lm/TouchRouter.h"

using namespace lm;

namespace {

using Log = std::vector<std::string>;

// A node of size w x h at (x, y) whose listener logs "<name> began" etc. and
// claims touches inside it when `claims` is set.
Node* touchBox(const std::string& name, Log* log, bool claims, bool swallow, float x = 0, float y = 0, float w = 100,
               float h = 100) {
    Node* n = Node::create();
    n->setPosition(x, y);
    n->setContentSize(Size(w, h));
    TouchListener* l = TouchListener::create();
    l->setSwallow(swallow);
    // The name and the log pointer are copied, since the callbacks run long after touchBox has
    // returned. The node is a plain pointer, which is enough because the listener is attached to
    // that same node.
    l->onBegan = [=](const Touch& t) {
        // Logged before the decision, so the log shows every listener that was asked and not only
        // those that claimed the touch.
        log->push_back(name + " began");
        return claims && n->hitTest(t.getLocation());
    };
    l->onMoved = [=](const Touch&) { log->push_back(name + " moved"); };
    l->onEnded = [=](const Touch&) { log->push_back(name + " ended"); };
    l->onCancelled = [=](const Touch&) { log->push_back(name + " cancelled"); };
    n->addTouchListener(l);
    return n;
}

}  // namespace

// How the upper of two overlapping listeners behaves, and the events expected from both. The lower
// one always claims and swallows.
struct SwallowCase {
    const char* name;
    bool topClaims;
    bool topSwallows;
    Log expected;
};

class SwallowTest : public EngineTest, public ::testing::WithParamInterface<SwallowCase> {
protected:
    Log log;
};

// Began is offered from the top down, while moved and ended go straight to the listeners that
// claimed the touch.
TEST_P(SwallowTest, OverlappingListeners) {
    const SwallowCase& c = GetParam();
    Scene* scene = runScene();
    scene->addChild(touchBox("bottom", &log, true, true), 0);
    scene->addChild(touchBox("top", &log, c.topClaims, c.topSwallows), 1);
    TestKit::touchBegan(Vec2(50, 50));
    TestKit::touchMoved(Vec2(55, 50));
    TestKit::touchEnded(Vec2(55, 50));
    EXPECT_EQ(log, c.expected);
}

// The last case has swallowing switched on but declines the touch. Swallowing counts only together
// with a claim, so the lower listener still gets everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwallowTest,
    ::testing::Values(
        SwallowCase{"topSwallows", true, true, {"top began", "top moved", "top ended"}},
        SwallowCase{"topShares",
                    true,
                    false,
                    {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        SwallowCase{"topDeclines", false, true, {"top began", "bottom began", "bottom moved", "bottom ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The log outlives the scene: TearDown ends the scene before members die.
class TouchRouterTest : public EngineTest {
protected:
    Log log;
};

// Touches go through the scene in the reverse of drawing order: the later sibling first, then
// children above their parent, the parent itself and last the children with a negative order. No
// listener claims, so all four are asked and tap returns false.
TEST_F(TouchRouterTest, OrderFollowsTheSceneGraph) {
    Scene* scene = runScene();
    Node* parent = touchBox("parent", &log, false, false);
    parent->addChild(touchBox("under", &log, false, false), -1);
    parent->addChild(touchBox("over", &log, false, false), 1);
    scene->addChild(parent);
    scene->addChild(touchBox("later", &log, false, false));
    EXPECT_FALSE(TestKit::tap(Vec2(10, 10)));
    EXPECT_EQ(log, (Log{"later began", "over began", "parent began", "under began"}));
}

TEST_F(TouchRouterTest, DialogLayerBlocksTouchesBehindIt) {
    Scene* scene = runScene();
    scene->addChild(touchBox("button", &log, true, true, 100, 100), 0);
    ColorLayer* dimmer = ColorLayer::create(Color4(0, 0, 0, 154));
    TouchListener* blocker = TouchListener::create();
    blocker->setSwallow(true);
    // Claims a touch wherever it falls, so together with swallowing nothing below this layer hears
    // of it.
    blocker->onBegan = [](const Touch&) { return true; };
    dimmer->addTouchListener(blocker);
    scene->addChild(dimmer, 1000);
    EXPECT_EQ(dimmer->getOpacity(), 154);
    EXPECT_EQ(dimmer->getContentSize(), Stage::instance().getDisplaySize());

    // True although the button stays silent, because the blocker itself claimed the touch.
    EXPECT_TRUE(TestKit::tap(Vec2(150, 150)));
    EXPECT_TRUE(log.empty());
    dimmer->removeFromParent();
    EXPECT_TRUE(TestKit::tap(Vec2(150, 150)));
    EXPECT_EQ(log, (Log{"button began", "button ended"}));
}

// Being hidden is inherited: the holder is invisible, not the node with the listener. The second
// node is visible but was never added to a scene.
TEST_F(TouchRouterTest, InvisibleAndOffStageListenersAreSkipped) {
    Scene* scene = runScene();
    Node* hidden = touchBox("hidden", &log, true, true);
    Node* holder = Node::create();
    holder->addChild(hidden);
    holder->setVisible(false);
    scene->addChild(holder);
    Node* offStage = touchBox("off", &log, true, true);
    // It has no parent to hold it, so this reference keeps it alive until the release at the end.
    offStage->retain();
    EXPECT_FALSE(TestKit::tap(Vec2(10, 10)));
    EXPECT_TRUE(log.empty());
    holder->setVisible(true);
    EXPECT_TRUE(TestKit::tap(Vec2(10, 10)));
    EXPECT_EQ(log, (Log{"hidden began", "hidden ended"}));
    offStage->release();
}

TEST_F(TouchRouterTest, NodeDestroyedMidTouchGetsNoMoreEvents) {
    Scene* scene = runScene();
    Node* box = touchBox("box", &log, true, true);
    scene->addChild(box);
    // Drops the pool's reference. The scene then holds the last one, so that removal destroys the
    // box in the middle of the touch.
    TestKit::frame();
    EXPECT_TRUE(TestKit::touchBegan(Vec2(10, 10)));
    box->removeFromParent();  // destroyed now
    TestKit::touchMoved(Vec2(20, 10));
    TestKit::touchEnded(Vec2(20, 10));
    EXPECT_EQ(log, (Log{"box began"}));
    // The touch must be forgotten once it ends, even though its only claimant is gone.
    EXPECT_EQ(Stage::instance().getTouchRouter()->activeTouches(), 0u);
}

// Removing the node also removes the listener whose callback is running. The router has to keep
// that callback alive until it returns, and still ask the node behind, although the removed one
// answered true.
TEST_F(TouchRouterTest, ListenerRemovingItsNodeInsideBeganIsSafe) {
    Scene* scene = runScene();
    Node* box = Node::create();
    box->setContentSize(Size(100, 100));
    TouchListener* l = TouchListener::create();
    l->onBegan = [this, box](const Touch&) {
        box->removeFromParent();
        log.push_back("removed");
        return true;
    };
    box->addTouchListener(l);
    scene->addChild(box);
    scene->addChild(touchBox("other", &log, false, false), -1);
    TestKit::frame();
    TestKit::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"removed", "other began"}));
}

// end() is called while the router is still handling the touch, so the scene may go only after the
// handler has returned; by the time tap comes back it is gone.
TEST_F(TouchRouterTest, EndingTheStageFromATouchIsSafe) {
    Scene* scene = runScene();
    Node* quit = Node::create();
    quit->setContentSize(Size(50, 50));
    TouchListener* l = TouchListener::create();
    l->onBegan = [](const Touch&) { return true; };
    l->onEnded = [this, quit](const Touch&) {
        Stage::instance().end();
        quit->setTag(2);  // the scene is released only after this returns
        log.push_back("quit");
    };
    quit->addTouchListener(l);
    scene->addChild(quit);
    TestKit::frame();
    TestKit::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"quit"}));
    EXPECT_EQ(Stage::instance().getCurrentScene(), nullptr);
}

TEST_F(TouchRouterTest, TouchCarriesLocations) {
    Scene* scene = runScene();
    Vec2 start, prev, loc;
    // No size is set and the touch still arrives: the router leaves the bounds check to onBegan,
    // which here accepts everything.
    Node* n = Node::create();
    TouchListener* l = TouchListener::create();
    l->onBegan = [](const Touch&) { return true; };
    l->onMoved = [&](const Touch& t) {
        start = t.getStartLocation();
        prev = t.getPreviousLocation();
        loc = t.getLocation();
    };
    n->addTouchListener(l);
    scene->addChild(n);
    TestKit::touchBegan(Vec2(1, 1), 3);
    // Two moves are needed to tell the three locations apart. After the second, the start is still
    // (1, 1), the previous one is (2, 2) from the first move, and the current one is (5, 4).
    TestKit::touchMoved(Vec2(2, 2), 3);
    TestKit::touchMoved(Vec2(5, 4), 3);
    EXPECT_EQ(start, Vec2(1, 1));
    EXPECT_EQ(prev, Vec2(2, 2));
    EXPECT_EQ(loc, Vec2(5, 4));
    // A cancelled touch has to be dropped just like an ended one.
    TestKit::touchCancelled(Vec2(5, 4), 3);
    EXPECT_EQ(Stage::instance().getTouchRouter()->activeTouches(), 0u);
}

// The back key visits nodes by order, 10 before 0, and goes on to the next unless a listener
// swallows it. There is no claim as with touches.
TEST_F(TouchRouterTest, BackKeyGoesTopMostFirstUntilSwallowed) {
    Scene* scene = runScene();
    auto keyNode = [&](const std::string& name, bool swallow) {
        Node* n = Node::create();
        KeyListener* k = KeyListener::create();
        k->setSwallow(swallow);
        k->onBack = [this, name] { log.push_back(name); };
        n->addKeyListener(k);
        return n;
    };
    scene->addChild(keyNode("screen", false), 0);
    Node* dialog = keyNode("dialog", false);
    scene->addChild(dialog, 10);
    EXPECT_TRUE(TestKit::pressBack());
    EXPECT_EQ(log, (Log{"dialog", "screen"}));
    log.clear();
    // Changes the listener that is already attached, so the flag must be read at each key press
    // and not when the listener was added.
    dialog->getKeyListeners()[0]->setSwallow(true);
    TestKit::pressBack();
    EXPECT_EQ(log, (Log{"dialog"}));
}

// Assigning to a callback destroys the function stored there, along with its copy of the tag.
// Reading the tag afterwards works only if the router runs a copy of its own.
TEST_F(TouchRouterTest, CallbacksMayReplaceThemselves) {
    Scene* scene = runScene();
    Node* box = Node::create();
    box->setContentSize(Size(100, 100));
    TouchListener* l = TouchListener::create();
    KeyListener* k = KeyListener::create();
    // Each callback owns a string it reads after dropping itself.
    std::string tag = "box";
    l->onBegan = [this, l, tag](const Touch&) {
        // The replacement takes effect from the next touch. It declines, so the second tap returns
        // false and adds nothing to the log.
        l->onBegan = [](const Touch&) { return false; };
        log.push_back(tag + " began");
        return true;
    };
    l->onEnded = [this, l, tag](const Touch&) {
        l->onEnded = nullptr;
        log.push_back(tag + " ended");
    };
    k->onBack = [this, k, tag] {
        // An empty callback counts as no handler, which is why the second press of the back key
        // returns false.
        k->onBack = nullptr;
        log.push_back(tag + " back");
    };
    box->addTouchListener(l);
    box->addKeyListener(k);
    scene->addChild(box);
    TestKit::frame();
    EXPECT_TRUE(TestKit::tap(Vec2(10, 10)));
    EXPECT_FALSE(TestKit::tap(Vec2(10, 10)));
    EXPECT_TRUE(TestKit::pressBack());
    EXPECT_FALSE(TestKit::pressBack());
    EXPECT_EQ(log, (Log{"box began", "box ended", "box back"}));
}
