// Sprite frames, the frame cache and its sheet descriptions, sprites, nine-slice
// pictures and clipping nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "lm/Actions.h"
#include "lm/ClipNode.h"
#include "lm/ImageFile.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

// One expected frame of the test sheet. The rect is the area cut from the sheet and the original
// is the size before trimming, so the two differ only for a trimmed picture: trimmed.png has a 30
// x 20 rect, an original of 34 x 24 and an offset of (2, -1).
struct FrameCase {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

// The table is built on the first call and lives to the end of the program, so the returned
// reference stays valid. Its rows have to match the sheet that is already in the cache when a test
// starts, since no test here loads it.
const std::vector<FrameCase>& sheetFrames() {
    static const std::vector<FrameCase> cases = {
        {"btn_normal.png", {0, 0, 120, 40}, false, {0, 0}, {120, 40}},
        {"btn_pressed.png", {0, 40, 120, 40}, false, {0, 0}, {120, 40}},
        {"panel.png", {120, 0, 64, 64}, false, {0, 0}, {64, 64}},
        {"trimmed.png", {184, 0, 30, 20}, true, {2, -1}, {34, 24}},
        {"anim_3.png", {96, 120, 32, 32}, false, {0, 0}, {32, 32}},
    };
    return cases;
}

FrameCache& cache() { return FrameCache::instance(); }

}  // namespace

using SpriteTest = WidgetTest;

// Five of the ten frames are checked field by field, and the count afterwards shows that no entry
// was added beyond those expected.
TEST_F(SpriteTest, SheetDescriptionGivesFramesWithSizes) {
    for (const FrameCase& c : sheetFrames()) {
        SCOPED_TRACE(c.name);
        ImageFrame* f = cache().getFrame(c.name);
        // The lines below read through the pointer, so a missing frame has to end the test here.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getName(), c.name);
        EXPECT_EQ(f->getTextureName(), "sheets/test_sheet.png");
        EXPECT_EQ(f->getRect(), c.rect);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
    }
    // The unnamed frame and the two with bad numbers are skipped.
    EXPECT_EQ(cache().frameCount(), 10u);
    EXPECT_EQ(cache().getFrame("bad_size.png"), nullptr);
    EXPECT_EQ(cache().getFrame("bad_number.png"), nullptr);
    EXPECT_TRUE(cache().hasFramesFrom("sheets/test_sheet.xml"));
}

// A refused description must leave no trace: the call returns false, its source name is not
// recorded and no frame from it can be found.
TEST_F(SpriteTest, RefusedDescriptions) {
    struct Bad {
        const char* what;
        std::string xml;
    };
    // The frame in the "other root" case is complete and well formed, so only the name of the root
    // element can be the cause of the refusal.
    const std::vector<Bad> cases = {
        {"not xml", "<sheet texture='a.png'><frame"},
        {"other root", "<plist><frame name='x.png' x='0' y='0' w='1' h='1'/></plist>"},
        {"empty", ""},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(cache().addFramesFromString(c.xml, c.what));
        EXPECT_FALSE(cache().hasFramesFrom(c.what));
        EXPECT_EQ(cache().getFrame("x.png"), nullptr);
    }
    EXPECT_FALSE(cache().addFramesFromFile("sheets/no_such_sheet.xml"));
}

// Both sources define panel.png and the later one wins. Removing the first source must then go by
// where each frame came from and not by name alone, or it would take away the panel.png that now
// belongs to b.xml.
TEST_F(SpriteTest, RemovingAFileKeepsFramesALaterFileReplaced) {
    ASSERT_TRUE(
        cache().addFramesFromString("<sheet texture='b.png'><frame name='panel.png' x='1' y='2' w='3' h='4'/>"
                                    "<frame name='only_b.png' x='0' y='0' w='5' h='5'/></sheet>",
                                    "b.xml"));
    EXPECT_EQ(cache().getFrame("panel.png")->getTextureName(), "b.png");
    cache().removeFramesFromFile("sheets/test_sheet.xml");
    EXPECT_FALSE(cache().hasFramesFrom("sheets/test_sheet.xml"));
    EXPECT_EQ(cache().getFrame("btn_normal.png"), nullptr);
    ASSERT_NE(cache().getFrame("panel.png"), nullptr);
    cache().removeFramesFromFile("b.xml");
    EXPECT_EQ(cache().getFrame("panel.png"), nullptr);
    // Nothing is left over from either source, which also covers only_b.png.
    EXPECT_EQ(cache().frameCount(), 0u);
}

// The sprite is what keeps panel.png in use. btn_normal.png has no user and goes. The retain and
// the release balance, so the sprite surely lives through the clean-up.
TEST_F(SpriteTest, RemoveUnusedFramesKeepsFramesInUse) {
    Stage::instance().advance(0);  // let the pool drop its references
    Sprite* s = Sprite::createWithFrameName("panel.png");
    s->retain();
    cache().removeUnusedFrames();
    EXPECT_EQ(cache().getFrame("btn_normal.png"), nullptr);
    ASSERT_NE(cache().getFrame("panel.png"), nullptr);
    s->release();
}

// An unknown name, an empty name and a null frame all give a null pointer, so callers have to
// check the result. Sprite::create() without arguments is different and gives a sprite of size 0 x
// 0.
TEST_F(SpriteTest, UnknownFrameGivesNull) {
    EXPECT_EQ(Sprite::createWithFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName(""), nullptr);
    EXPECT_EQ(Sprite::createWithFrame(nullptr), nullptr);
    EXPECT_EQ(NineSlice::create("no_such_frame.png"), nullptr);
}

// The size follows whichever frame or rect was set last. For trimmed.png it is the untrimmed 34 x
// 24 and not the 30 x 20 cut from the sheet.
TEST_F(SpriteTest, SpriteTakesTheFramesOriginalSize) {
    Sprite* s = Sprite::createWithFrameName("trimmed.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(34, 24));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getFrameName(), "trimmed.png");
    EXPECT_EQ(TestKit::frameNameOf(s), "trimmed.png");
    EXPECT_EQ(s->getTextureName(), "sheets/test_sheet.png");
    EXPECT_TRUE(s->setSpriteFrame("btn_normal.png"));
    EXPECT_EQ(s->getContentSize(), Size(120, 40));
    // A failed change reports false and leaves the former frame in place.
    EXPECT_FALSE(s->setSpriteFrame("no_such_frame.png"));
    EXPECT_EQ(s->getFrameName(), "btn_normal.png");
    s->setFlippedX(true);
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_FALSE(s->isFlippedY());
    // The new rect belongs to this sprite alone. The cached frame is shared, so it must still read
    // 120 x 40 afterwards, and the sprite keeps its frame name.
    s->setTextureRect(Rect{0, 0, 60, 40});
    EXPECT_EQ(s->getContentSize(), Size(60, 40));
    EXPECT_EQ(s->getFrameName(), "btn_normal.png");
    EXPECT_EQ(cache().getFrame("btn_normal.png")->getRect(), Rect(0, 0, 120, 40));
}

TEST_F(SpriteTest, SpriteFromPictureFile) {
    Sprite* s = Sprite::create("sheets/test_sheet.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(256, 160));
    EXPECT_EQ(s->getFrameName(), "");
    // A sprite made from a picture file has no frame name, so TestKit falls back to the texture
    // name.
    EXPECT_EQ(TestKit::frameNameOf(s), "sheets/test_sheet.png");
    Sprite* part = Sprite::create("sheets/test_sheet.png", Rect{10, 10, 20, 30});
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(20, 30));
    // A picture that was never downloaded, or a file that is no picture.
    EXPECT_EQ(Sprite::create("user/user_id_7.jpg"), nullptr);
    EXPECT_EQ(Sprite::create("sheets/test_sheet.xml"), nullptr);
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
}

TEST(ImageFile, SizesFromHeaders) {
    // Builds just enough of a JPEG for the size to be read. A segment's length counts its own two
    // bytes: 6 is 2 + 4 for APP0, and 17 is 2 + 6 + 9 for SOF0, where the nine zero bytes fill up
    // the three components. The explicit string lengths are needed because the data holds zero
    // bytes.
    auto jpeg = [](bool truncated) {
        std::string b = "\xFF\xD8";
        b += std::string("\xFF\xE0\x00\x06JFIF", 8);                       // APP0, 4 bytes of payload
        b += std::string("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03", 10);  // SOF0: 48 high, 64 wide
        b += std::string(9, '\0');
        // 2 + 8 + 2 = 12, so the data stops right after the SOF0 marker and before the size.
        if (truncated) b.resize(12);
        return b;
    };
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then width 5 and height 7 in 4
    // bytes each make 24. The width ends at index 19, so clearing that byte gives width 0, and
    // cutting at 20 loses the height.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x05\0\0\0\x07", 24);
    std::string zeroPng = png;
    zeroPng[19] = 0;
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        Size size;
    };
    const std::vector<Case> cases = {
        {"png", png, true, {5, 7}},
        {"png of width 0", zeroPng, false, {}},
        {"short png", png.substr(0, 20), false, {}},
        {"jpeg", jpeg(false), true, {64, 48}},
        {"truncated jpeg", jpeg(true), false, {}},
        {"text", "hello world, not a picture", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Size s;
        EXPECT_EQ(ImageFile::sizeFromBytes(c.bytes, s), c.ok);
        if (c.ok) {
            EXPECT_EQ(s, c.size);
        }
    }
}

// Stretching changes the content size only; the original size and the insets still describe the 64
// x 64 picture.
TEST_F(SpriteTest, NineSliceStretchesToThePreferredSize) {
    NineSlice* n = NineSlice::create("panel.png", Rect{16, 16, 32, 32});
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getContentSize(), Size(64, 64));
    n->setPreferredSize(Size{340, 440});
    EXPECT_EQ(n->getContentSize(), Size(340, 440));
    EXPECT_EQ(n->getPreferredSize(), Size(340, 440));
    EXPECT_EQ(n->getOriginalSize(), Size(64, 64));
    EXPECT_EQ(n->getCapInsets(), Rect(16, 16, 32, 32));
    EXPECT_EQ(TestKit::frameNameOf(n), "panel.png");

    NineSlice* plain = NineSlice::create("panel.png");
    // Without insets the middle third of each axis is the part that stretches.
    EXPECT_EQ(plain->getCapInsets(), Rect(64 / 3.f, 64 / 3.f, 64 / 3.f, 64 / 3.f));
    // A name that is no cached frame is tried as a picture file, here with the whole picture as
    // the frame.
    NineSlice* fromFile = NineSlice::create("sheets/test_sheet.png", Rect{8, 8, 11, 11});
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(256, 160));
    EXPECT_EQ(fromFile->getTextureName(), "sheets/test_sheet.png");
}

TEST_F(SpriteTest, ClipNodeAreaFromRectOrStencil) {
    Scene* scene = runScene();
    ClipNode* byRect = ClipNode::createWithRect(Rect{0, 0, 100, 50});
    byRect->setPosition(Vec2{10, 10});
    scene->addChild(byRect);
    EXPECT_TRUE(byRect->hasStencilRect());
    // The point is given in the parent's space: (20, 20) is (10, 10) inside the node, while x =
    // 200 becomes 190 and lies beyond the width of 100.
    EXPECT_TRUE(byRect->isPointVisible(Vec2{20, 20}));
    EXPECT_FALSE(byRect->isPointVisible(Vec2{200, 20}));
    byRect->setInverted(true);
    EXPECT_FALSE(byRect->isPointVisible(Vec2{20, 20}));

    Sprite* mask = Sprite::createWithFrameName("panel.png");  // 64 x 64, anchored in the middle
    ClipNode* byStencil = ClipNode::create(mask);
    byStencil->setAlphaThreshold(0);
    scene->addChild(byStencil);
    EXPECT_EQ(byStencil->getStencil(), mask);
    EXPECT_FLOAT_EQ(byStencil->getAlphaThreshold(), 0.f);
    EXPECT_EQ(byStencil->getClipRect(), Rect(-32, -32, 64, 64));
    // The stencil was never added as a child, so the clip node itself has to pass entering and
    // leaving on to it.
    EXPECT_TRUE(mask->isRunning());
    mask->startAction(act::fadeOut(1));
    // The node and its mask are looked at after the removal, so the test holds a reference of its
    // own until then.
    byStencil->retain();
    byStencil->removeFromParent();  // with clean-up: the stencil's actions stop too
    EXPECT_FALSE(mask->isRunning());
    EXPECT_EQ(mask->getNumberOfRunningActions(), 0u);
    byStencil->release();
    EXPECT_EQ(ClipNode::create()->getClipRect(), Rect());
}
