/*
 * Exercises object lifetime, the release pool and the node tree. Lifetimes are observed through a
 * node that bumps a counter in the test when it is destroyed, so a test can tell the moment at
 * which the last reference went. New objects start out owned by the pool, which is a shared
 * instance bound to the main thread; many tests therefore retain a root or drain the pool first,
 * so that the tree alone decides when something dies. The later tests build small trees and
 * compare order, coordinates, hits and cascaded values with figures worked out by hand.
 */
#include <thread>

#include "EngineFixture.h"
#include "lm/ColorLayer.h"
#include "lm/Node.h"
#include "lm/ReleasePool.h"
#include "lm/TestKit.h"
#include "lm/TouchListener.h"

using namespace lm;

namespace {

// Counts its own destruction.
class Probe : public Node {
public:
    // The counter is borrowed and written from the destructor, so it has to outlive the probe. A
    // test must see its probes destroyed before its local counter goes out of scope.
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }
    static Probe* create(int* deaths) { return autoreleased(new Probe(deaths)); }

private:
    int* m_deaths;
};

}  // namespace

using ObjectTest = EngineTest;

TEST_F(ObjectTest, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    int deaths = 0;
    Probe* loose = Probe::create(&deaths);
    Probe* kept = Probe::create(&deaths);
    // The count is now 2, one for the pool and one for the test. The drain takes one from each
    // object: loose falls to 0 and dies, kept falls to 1.
    kept->retain();
    EXPECT_EQ(loose->getRefCount(), 1u);
    EXPECT_TRUE(ReleasePool::instance().contains(loose));
    ReleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getRefCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(ObjectTest, StageAdvanceDrainsThePool) {
    int deaths = 0;
    Probe::create(&deaths);
    Stage::instance().advance(0.01f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(ReleasePool::instance().size(), 0u);
}

TEST_F(ObjectTest, PoolRefusesOtherThreads) {
    // Made with plain new, so its one reference belongs to the test. Since the pool refuses it,
    // the release() at the end is what frees it.
    Node* n = new Node();
    // Starts as true so that the check fails if the worker never stores a result. join() comes
    // before the read, so there is no race on it.
    bool added = true;
    std::thread([&] { added = ReleasePool::instance().add(n); }).join();
    EXPECT_FALSE(added);
    EXPECT_FALSE(ReleasePool::instance().contains(n));
    n->release();
}

// Run on its own (as CTest does), the worker is the first to reach the pool.
TEST(ReleasePoolStart, BelongsToTheMainThreadEvenIfAWorkerComesFirst) {
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = ReleasePool::instance().isMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(ReleasePool::instance().isMainThread());
}

TEST_F(ObjectTest, PoolIsNotDrainedFromOtherThreads) {
    int deaths = 0;
    Probe::create(&deaths);
    // A drain from a worker has no effect; the probe is still there for the main thread's own
    // drain.
    std::thread([] { ReleasePool::instance().drain(); }).join();
    EXPECT_EQ(deaths, 0);
    ReleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

TEST_F(ObjectTest, UserObjectIsRetainedUntilReplaced) {
    int deaths = 0;
    Node* holder = Node::create();
    // The holder is in the pool too. Without this reference the drain below would destroy it along
    // with its user object.
    holder->retain();
    holder->setUserObject(Probe::create(&deaths));
    ReleasePool::instance().drain();
    EXPECT_EQ(deaths, 0);
    holder->setUserObject(nullptr);
    EXPECT_EQ(deaths, 1);
    // This probe is referenced by the pool and by the holder. Releasing the holder drops one
    // reference and the drain the other, so the count reaches 2 only after both.
    holder->setUserObject(Probe::create(&deaths));
    holder->release();
    ReleasePool::instance().drain();
    EXPECT_EQ(deaths, 2);
}

using NodeTest = EngineTest;

namespace {
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}
}  // namespace

TEST_F(NodeTest, ChildrenSortByZThenInsertion) {
    Node* root = Node::create();
    const int zs[] = {3, 1, 2, 1, -1, 3};
    // The tag is the insertion index, so the expected list reads as positions in zs: -1 is at 4,
    // the two 1s at 1 and 3, the 2 at 2, the two 3s at 0 and 5.
    for (int i = 0; i < 6; ++i) root->addChild(Node::create(), zs[i], i);
    EXPECT_EQ(tagsOf(root), (std::vector<int>{4, 1, 3, 2, 0, 5}));
    // Re-ordering puts the child after others of the same z.
    root->getChildByTag(1)->setLocalZOrder(3);
    EXPECT_EQ(tagsOf(root), (std::vector<int>{4, 3, 2, 0, 5, 1}));
    EXPECT_EQ(root->getChildrenCount(), 6u);
}

TEST_F(NodeTest, AddingRefusesSecondParentsAndCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    // Builds the chain a > b > c. The three calls after it must each be refused and leave the
    // chain as it is, because a cycle would make any walk up or down the tree endless.
    a->addChild(b);
    b->addChild(c);
    c->addChild(a);  // a is c's ancestor
    c->addChild(c);
    a->addChild(c);  // c already has a parent
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(c->getParent(), b);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(c->getChildrenCount(), 0u);
}

TEST_F(NodeTest, RemoveByTagAndFromParent) {
    int deaths = 0;
    Node* root = Node::create();
    // The root has to survive the drain, while the drain takes the pool's reference from the
    // children. From then on the root is their only owner, and removing one destroys it at once.
    root->retain();
    root->addChild(Probe::create(&deaths), 0, 7);
    root->addChild(Probe::create(&deaths), 0, 8);
    ReleasePool::instance().drain();
    EXPECT_EQ(root->getChildByTag(7)->getParent(), root);
    root->removeChildByTag(7);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    root->getChildByTag(8)->removeFromParent();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    root->release();
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    EXPECT_FALSE(b->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    // Keeps a, and b through it, alive after the scene lets go, so b can still be asked for its
    // state whatever the pool holds.
    a->retain();
    a->removeFromParentAndCleanup(false);
    EXPECT_FALSE(b->isRunning());
    a->release();
}

// One point given twice: local is in the child's space and world is where it must land. The last
// two fields have defaults so that rows with an untransformed child can leave them out.
struct SpaceCase {
    const char* name;
    Vec2 parentPos;
    float parentScale;
    float parentRotation;
    Vec2 anchor;
    Vec2 childPos;
    Vec2 local;
    Vec2 world;
    float childScale = 1;
    float childRotation = 0;
};

class NodeSpaceTest : public EngineTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(NodeSpaceTest, ConvertsBothWays) {
    const SpaceCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(c.parentPos);
    parent->setScale(c.parentScale);
    parent->setRotation(c.parentRotation);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(c.anchor);
    child->setPosition(c.childPos);
    child->setScale(c.childScale);
    child->setRotation(c.childRotation);
    parent->addChild(child);
    Vec2 w = child->toWorld(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
    // Converts the expected world point, not the computed w, so that an error in toWorld() cannot
    // be cancelled by the opposite error in toLocal().
    Vec2 back = child->toLocal(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

// The last row step by step: (0, 0) less the anchor (10, 5) is (-10, -5), times 3 is (-30, -15),
// turned by 180 is (30, 15), moved by (5, 0) is (35, 15). In the parent that doubles to (70, 30),
// turns clockwise to (30, -70) and moves by (10, 10) to (40, -60).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeSpaceTest,
    ::testing::Values(
        SpaceCase{"plain", {0, 0}, 1, 0, {0, 0}, {5, 5}, {1, 2}, {6, 7}},
        SpaceCase{"anchored", {0, 0}, 1, 0, {0.5f, 0.5f}, {100, 100}, {0, 0}, {90, 95}},
        SpaceCase{"scaledParent", {10, 10}, 2, 0, {0, 0}, {5, 0}, {1, 1}, {22, 12}},
        // Clockwise: the parent's +x axis points down the screen.
        SpaceCase{"rotatedParent", {0, 0}, 1, 90, {0, 0}, {10, 0}, {0, 0}, {0, -10}},
        // Anchor, scale and rotation of the child together: the anchor (10, 5)
        // sits at the position; (20, 10) is 2 x (10, 5) away, turned clockwise.
        SpaceCase{"anchoredScaledRotatedChild", {0, 0}, 1, 0, {0.5f, 0.5f}, {100, 100}, {0, 0}, {90, 120}, 2, 90},
        SpaceCase{"anchoredScaledRotatedFarCorner", {0, 0}, 1, 0, {0.5f, 0.5f}, {100, 100}, {20, 10}, {110, 80}, 2, 90},
        SpaceCase{"bothTransformed", {10, 10}, 2, 90, {0.5f, 0.5f}, {5, 0}, {0, 0}, {40, -60}, 3, 180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, ANodeScaledToNothingIsNeverHit) {
    Node* parent = Node::create();
    Node* box = Node::create();
    box->setContentSize(Size(100, 100));
    box->setPosition(200, 200);
    parent->addChild(box);
    EXPECT_TRUE(box->hitTest(Vec2(250, 250)));
    EXPECT_FALSE(box->hitTest(Vec2(50, 50)));
    // A scale of 0 leaves a transform that cannot be inverted, so no local point exists to test.
    // It has to hold both for the node's own scale and for an ancestor's.
    for (Node* squashed : {box, parent}) {
        squashed->setScale(0);
        EXPECT_FALSE(box->hitTest(Vec2(50, 50)));
        EXPECT_FALSE(box->hitTest(Vec2(200, 200)));
        // Restored so that the second round tests a flat parent with a normal box.
        squashed->setScale(1);
    }
    // One flat axis is enough to make the transform impossible to invert.
    box->setScale(1, 0);
    EXPECT_FALSE(box->hitTest(Vec2(250, 200)));
}

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    n->setScale(2);
    // The scaled size is 200 x 100 and is centred on (200, 100), which puts the origin at (200 -
    // 100, 100 - 50).
    Rect r = n->getBoundingBox();
    EXPECT_FLOAT_EQ(r.origin.x, 100);
    EXPECT_FLOAT_EQ(r.origin.y, 50);
    EXPECT_FLOAT_EQ(r.size.width, 200);
    EXPECT_FLOAT_EQ(r.size.height, 100);
    // The anchor is still (0.5, 0.5) but no longer shifts the box, so the origin is the position
    // itself.
    n->setAnchorIgnored(true);
    n->setScale(1);
    r = n->getBoundingBox();
    EXPECT_FLOAT_EQ(r.origin.x, 200);
    EXPECT_FLOAT_EQ(r.origin.y, 100);
}

TEST_F(NodeTest, OpacityAndColourCascadeWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(255);
    // Without the cascade the child shows its own opacity. With it the two are multiplied: 255 x
    // 128 / 255 = 128.
    EXPECT_EQ(child->getShownOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getShownOpacity(), 128);
    parent->setColor(Color3(255, 0, 255));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getShownColor(), Color3(255, 0, 255));
}

TEST_F(NodeTest, DumpShowsTheTree) {
    Scene* scene = runScene();
    Node* a = Node::create();
    a->setName("panel");
    scene->addChild(a, 1, 5);
    a->addChild(Node::create(), 0, 6);
    std::string d = TestKit::dump();
    EXPECT_NE(d.find("Scene"), std::string::npos);
    // Each level is indented by two spaces. Only a part of the line is searched for, so further
    // text may follow it.
    EXPECT_NE(d.find("  Node 'panel' tag=5 z=1"), std::string::npos);
    EXPECT_NE(d.find("    Node tag=6"), std::string::npos);
    // With a null root the path starts at the running scene: the child with tag 5, then its child
    // with tag 6.
    EXPECT_EQ(TestKit::findByTagPath(nullptr, {5, 6})->getParent(), a);
    EXPECT_EQ(TestKit::findByTagPath(nullptr, {5, 7}), nullptr);
    EXPECT_EQ(TestKit::findByName(nullptr, "panel"), a);
    EXPECT_TRUE(TestKit::isShown(a));
    // Only the scene is hidden, yet the node below it no longer counts as shown.
    scene->setVisible(false);
    EXPECT_FALSE(TestKit::isShown(a));
}

TEST_F(NodeTest, RemoveAllChildrenExitsAndReleasesThem) {
    Scene* scene = runScene();
    int deaths = 0;
    Node* box = Node::create();
    scene->addChild(box);
    Probe* a = Probe::create(&deaths);
    box->addChild(a);
    box->addChild(Probe::create(&deaths));
    // The frame drains the pool and leaves the box as the probes' only owner. That is why
    // removeAllChildren() destroys them immediately, and why a must not be used after it.
    TestKit::frame();
    EXPECT_TRUE(a->isRunning());
    box->removeAllChildren();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(box->getChildrenCount(), 0u);
}

TEST_F(NodeTest, WorldPositionAndTapNode) {
    Scene* scene = runScene();
    Node* panel = Node::create();
    panel->setPosition(100, 50);
    scene->addChild(panel);
    Node* button = Node::create();
    button->setContentSize(Size(40, 20));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The centre lies at (100 + 10, 50 + 10) = (110, 60). Half of 40 x 20 taken off gives the box
    // origin (90, 50), so x = 91 is just inside and x = 89 just outside.
    button->setPosition(10, 10);
    panel->addChild(button);
    EXPECT_EQ(TestKit::worldPosition(button), Vec2(110, 60));
    Rect box = TestKit::worldBox(button);
    EXPECT_EQ(box, Rect(90, 50, 40, 20));
    EXPECT_TRUE(button->hitTest(Vec2(91, 51)));
    EXPECT_FALSE(button->hitTest(Vec2(89, 51)));
    Vec2 seen;
    TouchListener* l = TouchListener::create();
    l->onBegan = [&](const Touch& t) {
        seen = t.getLocation();
        return true;
    };
    button->addTouchListener(l);
    // The tap lands on the middle of the node, and the listener receives it in world coordinates.
    // The result is true because onBegan claimed the touch.
    EXPECT_TRUE(TestKit::tapNode(button));
    EXPECT_EQ(seen, Vec2(110, 60));
}

TEST_F(NodeTest, UserDataIsKeptAsGiven) {
    Node* n = Node::create();
    EXPECT_EQ(n->getUserData(), nullptr);
    int seat = 4;
    // The node hands back this very pointer. It is a plain address of a local, not a counted
    // object like the one given to setUserObject().
    n->setUserData(&seat);
    EXPECT_EQ(n->getUserData(), &seat);
    n->setUserData(nullptr);
    EXPECT_EQ(n->getUserData(), nullptr);
}

TEST_F(NodeTest, ColourLayerFillsTheVisibleAreaWithItsColour) {
    // Has to be set before the layer is made, since a layer created without a size takes the
    // visible area. With ExactFit that is the whole 800 x 480.
    Stage::instance().setDesignResolution(800, 480, ResolutionPolicy::ExactFit);
    ColorLayer* dimmer = ColorLayer::create(Color4(0, 0, 0, 154));
    EXPECT_EQ(dimmer->getContentSize(), Size(800, 480));
    EXPECT_EQ(dimmer->getColor(), Color3(0, 0, 0));
    EXPECT_EQ(dimmer->getOpacity(), 154);
    EXPECT_EQ(dimmer->getColor4(), Color4(0, 0, 0, 154));
    ColorLayer* strip = ColorLayer::create(Color4(10, 20, 30, 255), 120, 40);
    EXPECT_EQ(strip->getContentSize(), Size(120, 40));
}
