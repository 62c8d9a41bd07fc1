// Schematic pictures: what lands where in the 800 x 480 PNG, read back pixel by pixel.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/ClipNode.h"
#include "lm/ColorLayer.h"
#include "lm/EditBox.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/ProgressShape.h"
#include "lm/Snapshot.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/TestKit.h"
#include "support/SnapshotOnFailure.h"

using namespace lm;

namespace {

// Plain ints, so that differences can go negative and -1 can mark a point outside the picture.
struct Pixel {
    int r = 0, g = 0, b = 0;
};

// Lets failed checks print the colour found. It sits in the same namespace as Pixel so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << ")";
}

Pixel pixelOf(const Color3& c) { return {c.r, c.g, c.b}; }

// `over` laid on `under` at `alpha`.
Pixel blend(const Color3& under, const Color3& over, double alpha) {
    // Works per channel and rounds to the nearest integer: 0 under 180 at alpha 0.5 gives 90.
    auto mix = [&](int u, int o) { return static_cast<int>(std::lround(u * (1 - alpha) + o * alpha)); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

// Each channel must be within the tolerance by itself. Zero asks for an exact match and suits
// areas painted in one opaque colour; the default leaves room for rounding in blended ones.
bool near(const Pixel& a, const Pixel& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A PNG read back through cairo; points are given in design space (y up).
class Picture {
public:
    // On failure cairo returns a surface in an error state rather than null, so ok() has to be
    // asked before the pixels mean anything.
    explicit Picture(const std::string& path)
        : m_surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(m_surface.get()); }
    int height() const { return cairo_image_surface_get_height(m_surface.get()); }
    Pixel at(float x, float y) const {
        const int col = static_cast<int>(std::floor(x));
        // Turns y over, because row 0 of the image is the top: in a picture 480 high, y = 215.5
        // lands in row 264. floor matters for points just outside, since a plain cast would turn
        // -0.5 into 0 and read an edge pixel instead of reporting the point as outside.
        const int row = static_cast<int>(std::floor(height() - y));
        if (col < 0 || row < 0 || col >= width() || row >= height()) return {-1, -1, -1};
        const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
        const int stride = cairo_image_surface_get_stride(m_surface.get());
        uint32_t argb;
        // cairo keeps a pixel as one 32-bit value in the machine's byte order, so reading it whole
        // and shifting works on any platform. Rows are stride bytes apart, which may be more than
        // width * 4. memcpy avoids an unaligned or wrongly typed read. Alpha is dropped.
        std::memcpy(&argb, data + row * stride + col * 4, 4);
        return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
                static_cast<int>(argb & 0xff)};
    }
    Pixel at(const Vec2& p) const { return at(p.x, p.y); }
    // Pixels inside a design-space rectangle that match.
    template <typename Pred>
    int count(const Rect& r, Pred pred) const {
        int n = 0;
        // Samples pixel centres and leaves out the first row and column: a side from 10 to 20 is
        // read at 11.5 up to 19.5, nine samples. Points off the picture still reach the predicate,
        // as -1 in each channel.
        for (int y = static_cast<int>(r.getMinY()) + 1; y < r.getMaxY(); ++y)
            for (int x = static_cast<int>(r.getMinX()) + 1; x < r.getMaxX(); ++x) n += pred(at(x + 0.5f, y + 0.5f));
        return n;
    }

private:
    // Single owner of the surface, which makes Picture movable but not copyable; shoot() can still
    // return one by value.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
};

const Pixel kBg = pixelOf(Snapshot::kBackground);

class SnapshotTest : public WidgetTest {
protected:
    void TearDown() override {
        // A test that never took a picture has no such file; the failed removal is ignored.
        std::remove(m_path.c_str());
        WidgetTest::TearDown();
    }
    // Renders the running scene and reads it back.
    Picture shoot(const Node* root = nullptr) {
        // Each call overwrites the same file, yet pictures taken earlier stay usable because their
        // pixels are already in memory. EXPECT is used since the ASSERT macros need a function
        // returning void.
        EXPECT_TRUE(Snapshot::writePng(root, m_path));
        Picture pic(m_path);
        EXPECT_TRUE(pic.ok());
        return pic;
    }
    // r is in the parent's coordinates. The parent keeps the layer; the returned pointer is only
    // for further changes.
    ColorLayer* layer(Node* parent, const Color4& c, const Rect& r) {
        ColorLayer* l = ColorLayer::create(c, r.size.width, r.size.height);
        l->setPosition(r.origin);
        parent->addChild(l);
        return l;
    }

    // One file per test process: CTest runs the cases side by side.
    std::string m_path = ::testing::TempDir() + "lm_snapshot_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                         std::to_string(::getpid()) + ".png";
};

TEST_F(SnapshotTest, SmallSceneLandsWhereItsNodesAre) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    layer(scene, {200, 30, 30, 255}, {50, 300, 200, 100});
    Sprite* panel = Sprite::createWithFrameName("panel.png");
    ASSERT_NE(panel, nullptr);
    panel->setPosition(400, 240);
    scene->addChild(panel);
    Label* title = Label::create("Hello", "Arial", 40);
    title->setTextColor({255, 255, 0, 255});
    title->setPosition(600, 100);
    scene->addChild(title);

    auto greenItem = [] { return SpriteItem::create(ColorLayer::create({0, 180, 0, 255}, 100, 40), nullptr); };
    SpriteItem* normal = greenItem();
    SpriteItem* disabled = greenItem();
    SpriteItem* pressed = greenItem();
    normal->setPosition(100, 60);
    disabled->setPosition(250, 60);
    pressed->setPosition(400, 60);
    disabled->setEnabled(false);
    // Sets the pressed look directly, with no touch involved.
    pressed->selected();
    Menu* menu = Menu::create({normal, disabled, pressed});
    menu->setPosition(0, 0);
    scene->addChild(menu);

    Picture pic = shoot();
    ASSERT_EQ(pic.width(), 800);
    ASSERT_EQ(pic.height(), 480);

    EXPECT_TRUE(near(pic.at(150, 350), {200, 30, 30}, 1)) << pic.at(150, 350);
    EXPECT_TRUE(near(pic.at(700, 420), kBg, 0)) << pic.at(700, 420);
    // The picture's middle: its colour (white) at the fill share, over the background.
    const Pixel sprite = blend(Snapshot::kBackground, {255, 255, 255}, Snapshot::kPictureFill);
    EXPECT_TRUE(near(pic.at(400, 240), sprite)) << pic.at(400, 240);
    // The panel is 64 wide, so its left edge is at 368 and this reads the pixel column just
    // inside. Some channel must differ from the fill by more than 20, so a faint rounding
    // difference cannot pass for a frame.
    EXPECT_FALSE(near(pic.at(400 - 31.5f, 240), sprite, 20)) << "no frame edge";

    // The text is yellow and stays inside the label's box.
    const Rect box = TestKit::worldBox(title);
    auto yellow = [](const Pixel& p) { return p.r > 200 && p.g > 200 && p.b < 90; };
    EXPECT_GT(pic.count(box, yellow), 40);
    const Rect around(box.origin.x - 30, box.origin.y - 30, box.size.width + 60, box.size.height + 60);
    // The wider area reaches 30 units beyond the box on each side. Equal counts mean that no
    // yellow pixel lies outside the box.
    EXPECT_EQ(pic.count(around, yellow), pic.count(box, yellow));

    const Vec2 n = TestKit::worldPosition(normal), d = TestKit::worldPosition(disabled);
    EXPECT_TRUE(near(pic.at(n), {0, 180, 0}, 1)) << pic.at(n);
    // A disabled item keeps its own colour under a translucent veil, so the expected value is
    // computed from the same constants the drawing uses.
    const Pixel veiled = blend({0, 180, 0}, Snapshot::kDisabledVeil, Snapshot::kDisabledVeilAlpha);
    EXPECT_TRUE(near(pic.at(d), veiled)) << pic.at(d);
    const Rect p = TestKit::worldBox(pressed);
    EXPECT_TRUE(near(pic.at(p.getMinX(), p.getMidY()), pixelOf(Snapshot::kSelectedFrame), 1))
        << pic.at(p.getMinX(), p.getMidY());
    // Being pressed adds only a frame: the middle still has the item's plain colour.
    EXPECT_TRUE(near(pic.at(p.getMidX(), p.getMidY()), {0, 180, 0}, 1));
}

TEST_F(SnapshotTest, MissingPictureIsADashedEmptyBox) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    Sprite* ghost = Sprite::create();  // what a screen puts where a frame is missing
    ghost->setContentSize({100, 50});
    // The name is what asks for the dashed box; the next test leaves it out and expects no frame.
    ghost->setName("ghost.png");
    ghost->setPosition(400, 240);
    scene->addChild(ghost);

    Picture pic = shoot();
    EXPECT_TRUE(near(pic.at(400, 240), kBg, 0)) << "unfilled";
    // The bottom edge: dashes of red with gaps between them.
    int red = 0, gaps = 0;
    // The box covers 350 to 450 by 215 to 265, so y = 215.5 is its lowest pixel row, and the loop
    // stays clear of the corners. Both counts are needed: a solid line would have no gaps, and a
    // missing one no red.
    for (int x = 352; x < 448; ++x) {
        const Pixel p = pic.at(x + 0.5f, 215.5f);
        if (p.r > 150 && p.g < 120) ++red;
        if (near(p, kBg, 10)) ++gaps;
    }
    EXPECT_GT(red, 30);
    EXPECT_GT(gaps, 15);
}

TEST_F(SnapshotTest, UnnamedEmptySpriteIsOnlyAHolder) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    // An amount row or a pot total: an empty sprite sized to hold what it carries.
    Sprite* holder = Sprite::create();
    holder->setContentSize({200, 60});
    holder->setPosition(400, 240);
    scene->addChild(holder);
    layer(holder, {0, 0, 200, 255}, {150, 20, 40, 20});

    Picture pic = shoot();
    auto dashRed = [](const Pixel& p) { return p.r > 150 && p.g < 120 && p.b < 120; };
    const Rect box = TestKit::worldBox(holder);
    // Three units wider than the box, so that a line drawn astride its edge would be counted too.
    const Rect around(box.origin.x - 3, box.origin.y - 3, box.size.width + 6, box.size.height + 6);
    EXPECT_EQ(pic.count(around, dashRed), 0) << "no frame of its own";
    // The child begins at x = 150 inside the holder, so the middle at x = 100 shows whatever the
    // holder itself paints.
    EXPECT_TRUE(near(pic.at(box.getMidX(), box.getMidY()), kBg, 0)) << pic.at(box.getMidX(), box.getMidY());
    // What it holds shows at its place.
    EXPECT_TRUE(near(pic.at(box.origin.x + 170, box.origin.y + 30), {0, 0, 200}, 1))
        << pic.at(box.origin.x + 170, box.origin.y + 30);
}

TEST_F(SnapshotTest, InvisibleNodeLeavesItsAreaUntouched) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    layer(scene, {200, 30, 30, 255}, {500, 250, 200, 200});
    ColorLayer* blue = layer(scene, {20, 20, 220, 255}, {550, 300, 100, 100});
    // Lands at (150, 100) in the scene, so its middle is (175, 125). It shows while the parent
    // does, which means children are not clipped to the parent's box.
    layer(blue, {20, 220, 20, 255}, {-400, -200, 50, 50});  // a child far outside its parent

    Picture shown = shoot();
    EXPECT_TRUE(near(shown.at(600, 350), {20, 20, 220}, 1)) << shown.at(600, 350);
    EXPECT_TRUE(near(shown.at(175, 125), {20, 220, 20}, 1)) << shown.at(175, 125);

    blue->setVisible(false);
    Picture hidden = shoot();
    // The red layer underneath must come through exactly, and the far child must vanish with its
    // parent although only the parent was hidden.
    EXPECT_TRUE(near(hidden.at(600, 350), {200, 30, 30}, 0)) << hidden.at(600, 350);
    EXPECT_TRUE(near(hidden.at(175, 125), kBg, 0)) << hidden.at(175, 125);
}

TEST_F(SnapshotTest, RotatedSpriteCornersFollowTheTransform) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    Sprite* button = Sprite::createWithFrameName("btn_normal.png");  // 120 x 40
    ASSERT_NE(button, nullptr);
    button->setColor({0, 0, 255});
    button->setPosition(400, 240);
    button->setRotation(30);
    button->setScale(1.5f);
    button->setAnchorPoint({0.25f, 0.5f});
    scene->addChild(button);

    Picture pic = shoot();
    const Size s = button->getContentSize();
    for (float cx : {0.f, 1.f}) {
        for (float cy : {0.f, 1.f}) {
            // Just inside and just outside each corner, in the sprite's own space.
            const Vec2 inward(cx == 0 ? 4.f : -4.f, cy == 0 ? 4.f : -4.f);
            const Vec2 corner(cx * s.width, cy * s.height);
            // toWorld applies the node's anchor, scale and rotation, so the probes follow the same
            // transform the picture should show. Four units in the sprite's space become six after
            // scaling, enough to clear the edge on either side.
            const Vec2 inside = button->toWorld(corner + inward);
            const Vec2 outside = button->toWorld(corner - inward);
            SCOPED_TRACE(testing::Message() << "corner " << cx << "," << cy);
            // Only blue is compared, as the tint is pure blue and a probe may meet either the fill
            // or the frame.
            EXPECT_GT(pic.at(inside).b, kBg.b + 40) << pic.at(inside);
            EXPECT_TRUE(near(pic.at(outside), kBg, 0)) << pic.at(outside);
        }
    }
    // The unturned box's far corner is empty: the picture really turned.
    const Vec2 unturned = Vec2(400, 240) + Vec2(0.75f * s.width * 1.5f - 4, 0.5f * s.height * 1.5f - 4);
    // Without rotation the sprite would cover this point: a quarter anchor leaves 0.75 * 180 = 135
    // units to the right and 30 above, less 4 each, giving (531, 266).
    EXPECT_TRUE(near(pic.at(unturned), kBg, 0)) << pic.at(unturned);
}

TEST_F(SnapshotTest, ClipNodeShowsItsChildrenOnlyInsideTheStencil) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    ClipNode* clip = ClipNode::createWithRect({0, 0, 50, 50});
    clip->setPosition(100, 100);
    scene->addChild(clip);
    layer(clip, {250, 250, 250, 255}, {0, 0, 200, 200});

    Picture pic = shoot();
    // The white layer covers both probes, which are at (25, 25) and (75, 75) in the clip node's
    // space. Only the 50 x 50 stencil separates them, so inverting it must swap the two results.
    EXPECT_TRUE(near(pic.at(125, 125), {250, 250, 250}, 0));
    EXPECT_TRUE(near(pic.at(175, 175), kBg, 0));

    clip->setInverted(true);
    Picture inverted = shoot();
    EXPECT_TRUE(near(inverted.at(125, 125), kBg, 0));
    EXPECT_TRUE(near(inverted.at(175, 175), {250, 250, 250}, 0));
}

TEST_F(SnapshotTest, ProgressBarShowsItsPercentage) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    ProgressShape* bar = ProgressShape::create(Sprite::createWithFrameName("panel.png"));  // 64 x 64
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressShape::Type::Bar);
    // Midpoint x = 0 pins the fill to the left edge, and the change rate of {1, 0} lets only the
    // width vary. At 50 percent the bar covers x from 0 to 32 of 64, so the probes at 16 and 48
    // fall in the middle of each half.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(300, 200);
    scene->addChild(bar);

    Picture pic = shoot();
    const Rect box = TestKit::worldBox(bar);
    const Pixel fill = blend(Snapshot::kBackground, {255, 255, 255}, Snapshot::kPictureFill);
    const Vec2 left(box.getMinX() + 16, box.getMidY()), right(box.getMinX() + 48, box.getMidY());
    EXPECT_TRUE(near(pic.at(left), fill)) << pic.at(left);
    EXPECT_TRUE(near(pic.at(right), kBg, 0)) << pic.at(right);

    bar->setPercentage(100);
    EXPECT_TRUE(near(shoot().at(right), fill));
}

// Every kind of text shows inside its node's box, in its colour.
TEST_F(SnapshotTest, EveryTextNodeShowsItsText) {
    Scene* scene = runScene();
    SnapshotOnFailure guard(scene);
    // Text has to appear even though the name given is not that of a real font.
    BitmapLabel* bitmap = BitmapLabel::create("Bitmap 42", "fonts/no_such_font.fnt");
    bitmap->setColor({255, 0, 255});
    AtlasLabel* atlas = AtlasLabel::create("12345", "fonts/game_number_playergold.png", 14, 20, '0');
    atlas->setColor({0, 255, 255});
    EditBox* field = EditBox::create({200, 40});
    field->setPlaceHolder("Name");
    field->setPlaceholderFontColor({255, 128, 0, 255});
    struct Case {
        Node* node;
        Vec2 at;
        Pixel colour;
    };
    const std::vector<Case> cases = {
        {bitmap, {150, 400}, {255, 0, 255}}, {atlas, {400, 400}, {0, 255, 255}}, {field, {650, 400}, {255, 128, 0}}};
    for (const Case& c : cases) {
        c.node->setPosition(c.at);
        scene->addChild(c.node);
    }
    auto countIn = [](const Picture& pic, const Node* n, const Pixel& colour) {
        // A wide tolerance, because smoothed glyph edges are mixed with the background and few
        // pixels carry the pure colour.
        return pic.count(TestKit::worldBox(n), [&](const Pixel& p) { return near(p, colour, 40); });
    };
    Picture pic = shoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node->typeName());
        EXPECT_GT(countIn(pic, c.node, c.colour), 10);
    }
    // Typed text replaces the placeholder.
    field->setFontColor({0, 255, 0, 255});
    field->setText("Bob");
    Picture typed = shoot();
    // Zero, not merely fewer: the placeholder must be gone and not drawn beneath the typed text.
    EXPECT_EQ(countIn(typed, field, {255, 128, 0}), 0);
    EXPECT_GT(countIn(typed, field, {0, 255, 0}), 10);
}

// Each odd node is drawn into the same picture, and the checks come at the end: the file must
// load, and a plain layer added last must have its exact colour.
TEST_F(SnapshotTest, OddNodesDoNotStopThePicture) {
    Scene* scene = runScene();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ColorLayer* broken = layer(scene, {255, 0, 0, 255}, {0, 0, 100, 100});
    broken->setScale(nan);
    // A zero scale gives a matrix that cannot be inverted. cairo answers such a matrix with an
    // error that sticks to the context and silences all later drawing, so the renderer has to keep
    // it away from cairo.
    layer(scene, {255, 0, 0, 255}, {0, 0, 100, 100})->setScale(0);
    layer(scene, {255, 0, 0, 255}, {0, 0, 100, 100})->setRotation(inf);
    layer(scene, {255, 0, 0, 255}, {0, 0, 0, 0});
    layer(scene, {255, 0, 0, 255}, {0, 0, nan, 1e30f});
    layer(scene, {255, 0, 0, 255}, {1e30f, -1e30f, 10, 10});
    scene->addChild(Sprite::create());  // no picture, no size
    // Bytes that are not valid UTF-8 and an embedded null. cairo also treats invalid text as a
    // lasting context error, yet some of this label must still be visible.
    Label* bad = Label::create(std::string("bad \xff\xfe utf-8 \xe2\x82", 12) + std::string(1, '\0') + "!", "x", 20);
    bad->setPosition(200, 400);
    scene->addChild(bad);
    scene->addChild(Label::create("tiny", "x", nan));
    Node* deep = scene;
    // Builds a chain 500 levels deep with a layer at its end, so the walk over the tree has to
    // cope with that depth.
    for (int i = 0; i < 500; ++i) {
        Node* n = Node::create();
        deep->addChild(n);
        deep = n;
    }
    layer(deep, {0, 0, 255, 255}, {0, 0, 10, 10});
    // Drawn after all of them, so the context is still sound.
    layer(scene, {20, 220, 20, 255}, {600, 400, 100, 50});

    Picture pic = shoot();
    ASSERT_TRUE(pic.ok());
    EXPECT_TRUE(near(pic.at(650, 425), {20, 220, 20}, 0)) << pic.at(650, 425);
    EXPECT_GT(pic.count(TestKit::worldBox(bad), [](const Pixel& p) { return p.r > 150; }), 10);
}

TEST_F(SnapshotTest, EmptyStageAndBadPath) {
    Picture pic = shoot();  // no running scene: the background alone
    EXPECT_TRUE(near(pic.at(400, 240), kBg, 0));
    EXPECT_FALSE(Snapshot::writePng(nullptr, ""));
    // A file that cannot be created is reported through the return value.
    EXPECT_FALSE(Snapshot::writePng(nullptr, "/nonexistent-folder/x.png"));
}

TEST_F(SnapshotTest, FailureNoteSavesThePictureItNames) {
    runScene();
    const std::string text = SnapshotOnFailure::note();
    // rfind with position 0 tests for a prefix without searching further; the prefix is 9
    // characters long, hence substr(9).
    ASSERT_EQ(text.rfind("picture: ", 0), 0u) << text;
    const std::string file = text.substr(9);
    EXPECT_NE(file.find("SnapshotTest.FailureNoteSavesThePictureItNames"), std::string::npos);
    EXPECT_TRUE(Picture(file).ok());
    // This file has a name of its own, so TearDown, which removes m_path, would leave it behind.
    std::remove(file.c_str());
}

}  // namespace

// The hook the picture recorder listens on.
TEST(JournalListenerTest, HearsEveryEntryAndMayRecordFromInside) {
    Journal journal;
    std::vector<std::string> heard;
    const int id = journal.addListener([&](const Journal::Entry& e) {
        heard.push_back(e.kind);
        // Calls back into the listener while the first entry is still being announced. The
        // recursion ends after one level because "snapshot" does not match the condition. The kind
        // is stored before the nested call, which fixes the order heard as toast, then snapshot.
        if (e.kind == "toast") journal.record("snapshot", {{"file", "x.png"}});
    });
    EXPECT_NE(id, 0);
    // Zero is the answer for an empty listener, so a real id must differ from it.
    EXPECT_EQ(journal.addListener(nullptr), 0);
    journal.record("toast", {{"text", "hi"}});
    EXPECT_EQ(heard, (std::vector<std::string>{"toast", "snapshot"}));
    ASSERT_EQ(journal.entries().size(), 2u);
    journal.removeListener(id);
    journal.record("scene", {{"name", "A"}});
    // The third entry is recorded but no longer heard.
    EXPECT_EQ(heard.size(), 2u);
}
