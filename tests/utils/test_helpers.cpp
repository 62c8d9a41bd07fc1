/*
 * Exercises the helpers that put pictures, labels and menus on a scene, the cutting of UTF-8 text,
 * and the loading of animations by name. The scene helpers are judged by the nodes they leave
 * behind, mostly found again by tag, and by simulated taps. An animation whose frames are missing
 * from the cache is left out, so its frames have to be added before loadAnimations runs.
 * AnimatePacker is a singleton that outlives a test, so the tests free what they load.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include "WidgetFixture.h"
#include "lm/FrameAnimate.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"
#include "utils/MyMenu.h"

namespace {

using Helpers = WidgetTest;

TEST(StringByLength, CountsUtf8Characters) {
    struct Case {
        const char* in;
        int n;
        const char* out;
    };
    // The limit counts characters, not bytes: four characters of three bytes each, cut at 2, give
    // 6 bytes. A limit of 0 or below gives an empty string.
    const Case cases[] = {{"abcdefghij", 8, "abcdefgh"},
                          {"abc", 8, "abc"},
                          {"abc", 3, "abc"},
                          {"", 2, ""},
                          {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c", 2, "\xe4\xbd\xa0\xe5\xa5\xbd"},
                          {"a\xc3\xa9z", 2, "a\xc3\xa9"},
                          {"abc", 0, ""},
                          {"abc", -1, ""}};
    for (const Case& c : cases) EXPECT_EQ(MyGuiUtils::getStringByLength(c.in, c.n), c.out) << c.in << " " << c.n;
}

TEST_F(Helpers, PicturesAndLabels) {
    EXPECT_EQ(MyGuiUtils::addImageWithFrameName(m_scene, "missing.png", lm::Vec2(), lm::Vec2(), 0, 1), nullptr);
    lm::Sprite* s = MyGuiUtils::addImageWithFrameName(m_scene, "flag.png", lm::Vec2(10, 20), lm::Vec2(0, 1), 3, 11);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m_scene->getChildByTag(11), s);
    EXPECT_EQ(s->getLocalZOrder(), 3);
    EXPECT_EQ(s->getAnchorPoint().y, 1.f);

    EXPECT_EQ(lm::TestKit::frameNameOf(MyGuiUtils::addContryImage(m_scene, "7", lm::Vec2(), lm::Vec2(), 0, 12)),
              "dravo_contry_7.png");
    // No frame exists for 99, so the default picture takes its place. The fixture has to supply
    // that frame too.
    EXPECT_EQ(lm::TestKit::frameNameOf(MyGuiUtils::addContryImage(m_scene, "99", lm::Vec2(), lm::Vec2(), 0, 13)),
              "dravo_contry_default.png");

    lm::Node* half = MyGuiUtils::addHalfImageBg(m_scene, "half.png", lm::Vec2(), lm::Vec2(), 0, 14);
    ASSERT_NE(half, nullptr);
    // The node is made of two children and is twice as wide as the frame: 2 x 120 = 240.
    EXPECT_EQ(half->getContentSize().width, 240.f);
    EXPECT_EQ(half->getChildrenCount(), 2u);

    lm::Label* l = MyGuiUtils::addLabel(m_scene, lm::Vec2(5, 5), "hi", 20, lm::Color3(1, 2, 3), lm::Vec2(), 15, 2);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(m_scene->getChildByTag(15)), "hi");
    lm::Label* box = MyGuiUtils::addDimensionsLabel(m_scene, lm::Vec2(), lm::Size(100, 50), "boxed", 18, lm::Color3(),
                                                    lm::Vec2(), lm::TextHAlign::Center, lm::TextVAlign::Top, 16);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getDimensions().width, 100.f);
    EXPECT_NE(MyGuiUtils::addCliperLabel(m_scene, "clipped text", "", 20, lm::Color3(), lm::Rect(0, 0, 50, 20),
                                         lm::Vec2(), 0, 17),
              nullptr);
}

TEST_F(Helpers, TextMenuDisabledIsFaintAndDead) {
    int presses = 0;
    lm::Menu* m = MyGuiUtils::addTextMenu(
        m_scene, lm::Sprite::createWithFrameName("btn_a.png"), nullptr, lm::Vec2(0.5f, 0.5f), lm::Vec2(200, 200),
        [&](lm::Object*) { ++presses; }, "Buy", 24, 21, false);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getLocalZOrder(), 1);
    // The tag is on the item inside the menu, so it is looked up on the menu and not on the scene.
    lm::MenuItem* item = static_cast<lm::MenuItem*>(m->getChildByTag(21));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->getOpacity(), 100);
    lm::TestKit::tapNode(item);
    EXPECT_EQ(presses, 0);

    // An enabled twin shows that the tap above failed because of the item's state and not because
    // it missed. It stands 300 further right, so the two 120-wide items do not overlap.
    lm::Menu* on = MyGuiUtils::addTextMenu(
        m_scene, lm::Sprite::createWithFrameName("btn_a.png"), nullptr, lm::Vec2(0.5f, 0.5f), lm::Vec2(500, 200),
        [&](lm::Object*) { ++presses; }, "Buy", 24, 22, true);
    lm::TestKit::tapNode(on->getChildByTag(22));
    EXPECT_EQ(presses, 1);
}

TEST_F(Helpers, NullMenuIsAnInvisibleTouchArea) {
    int presses = 0;
    MyGuiUtils::addNullMenu(
        m_scene, lm::Rect(100, 100, 50, 50), [&](lm::Object*) { ++presses; }, lm::Vec2(), 0, 30);
    // The area runs from 100 to 150 both ways, so the first tap is inside and the second is not.
    lm::TestKit::tap(lm::Vec2(120, 120));
    lm::TestKit::tap(lm::Vec2(300, 300));
    EXPECT_EQ(presses, 1);
}

TEST_F(Helpers, MyMenuCountsTouchesOnlyInsideTheLimit) {
    lm::Node* limit = lm::Node::create();
    limit->setContentSize(lm::Size(100, 100));
    limit->setPosition(0, 0);
    m_scene->addChild(limit);
    int presses = 0;
    // The item (120 x 40, bottom-left at (50, 50)) sticks out of the limit area.
    MyMenu* m = MyGuiUtils::addMyMenu(
        m_scene, lm::Vec2(50, 50), lm::Sprite::createWithFrameName("btn_a.png"), nullptr,
        [&](lm::Object*) { ++presses; }, 40, lm::Vec2(0, 0), 1, true, limit);
    ASSERT_NE(m, nullptr);
    // The item covers x 50 to 170 and the limit x 0 to 100, so only the strip from 50 to 100
    // reacts. The same point is tapped again once the limit is gone, and then it counts.
    lm::TestKit::tap(lm::Vec2(150, 60));  // on the item, outside the limit
    EXPECT_EQ(presses, 0);
    lm::TestKit::tap(lm::Vec2(60, 60));  // on the item, inside
    EXPECT_EQ(presses, 1);
    m->setLimitNode(nullptr);  // an ordinary menu
    lm::TestKit::tap(lm::Vec2(150, 60));
    EXPECT_EQ(presses, 2);
}

TEST_F(Helpers, AnimationsByName) {
    AnimatePacker* p = AnimatePacker::getInstance();
    // Holds only as long as no earlier test leaves this animation loaded in the shared packer.
    EXPECT_EQ(p->getAnimate("beautyMouth"), nullptr);
    EXPECT_FALSE(p->loadAnimations("no_such_file.xml"));
    for (const char* f : {"lob_mm_mouth_1.png", "lob_mm_mouth_2.png", "lob_mm_mouth_3.png"}) addFrame(f, 20, 10);
    ASSERT_TRUE(p->loadAnimations("beautyActions.xml"));
    // The eye's frames are not in the cache: that animation is left out.
    EXPECT_EQ(p->namesFrom("beautyActions.xml"), (std::vector<std::string>{"beautyMouth"}));
    lm::FrameAnimate* a = p->getAnimate("beautyMouth");
    ASSERT_NE(a, nullptr);
    // Three pictures were added but the animation has four frames, so one of them is used more
    // than once.
    EXPECT_EQ(a->getAnimation()->getFrameCount(), 4u);
    EXPECT_FLOAT_EQ(a->getAnimation()->getDelayPerUnit(), 0.15f);
    EXPECT_EQ(a->getAnimation()->getLoops(), 2u);
    EXPECT_EQ(p->getAnimate("beautyEye"), nullptr);

    lm::Sprite* s = lm::Sprite::createWithFrameName("lob_mm_mouth_1.png");
    m_scene->addChild(s);
    s->startAction(a);
    // At 0.15 s a frame, 0.2 s falls into the second one, which runs from 0.15 to 0.3 s.
    lm::TestKit::advance(0.2);
    EXPECT_EQ(lm::TestKit::frameNameOf(s), "lob_mm_mouth_2.png");

    p->freeAnimations("beautyActions.xml");
    EXPECT_EQ(p->getAnimate("beautyMouth"), nullptr);
    // Freeing a file that is no longer loaded must do no harm.
    p->freeAnimations("beautyActions.xml");
}

TEST_F(Helpers, BrokenAnimationFiles) {
    const std::string path = "/tmp/dravo_anim_test.xml";
    for (const char* text : {"<animations><animation name=\"x\"><frame name=\"btn_a.png\"/>", "<other/>", ""}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // loadAnimations opens the file.
        std::ofstream(path) << text;
        EXPECT_FALSE(AnimatePacker::getInstance()->loadAnimations(path)) << text;
    }
    // The first animation has no name and is dropped. The second is kept although one of its two
    // frames has no name, so one bad element does not cost the whole file.
    std::ofstream(path) << "<animations><animation><frame name=\"btn_a.png\"/></animation>"
                           "<animation name=\"ok\" loops=\"0\"><frame name=\"btn_a.png\"/><frame/></animation>"
                           "</animations>";
    ASSERT_TRUE(AnimatePacker::getInstance()->loadAnimations(path));
    EXPECT_EQ(AnimatePacker::getInstance()->namesFrom(path), (std::vector<std::string>{"ok"}));
    AnimatePacker::getInstance()->freeAnimations(path);
    std::remove(path.c_str());
}

TEST_F(Helpers, TextureFromPath) {
    EXPECT_EQ(MyGuiUtils::getTextureFromPath("/tmp/no/such/picture.png"), nullptr);
    // A relative path, which relies on the resource root that SetUp points at the test assets.
    lm::ImageFrame* f = MyGuiUtils::getTextureFromPath("sheets/test_sheet.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect().size.width, 256.f);
    EXPECT_EQ(f->getRect().size.height, 160.f);
}

}  // namespace
