/*
 * Tests four overlays, a dialog, a toast, a waiting spinner and a gold rain, each run by a
 * singleton that keeps at most one node on the running scene. The tests call display, find the
 * node by its tag, and check its text, its opacity or whether touches still reach a button behind
 * it. Time is moved by hand through TestKit, so fades and timeouts can be checked at chosen
 * moments. As the singletons outlast a test, the fixture's new stage and scene are what separate
 * one test from the next.
 */
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "lm/ColorLayer.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"
#include "utils/MyGuiUtils.h"
#include "utils/WaitingLayer.h"

namespace {

using SharedWidgets = WidgetTest;

size_t childrenTagged(lm::Node* parent, int tag) {
    size_t n = 0;
    // Looks at direct children only. getChildByTag would return one node and so hide a second one
    // with the same tag.
    for (lm::Node* c : parent->getChildren()) n += c->getTag() == tag;
    return n;
}

// A button on the scene, under any overlay; counts its presses.
struct Behind {
    int presses = 0;
    lm::MenuItem* item = nullptr;
    explicit Behind(lm::Node* scene) {
        lm::Menu* menu = MyGuiUtils::addMenu(
            scene, lm::Vec2(400, 240), lm::Sprite::createWithFrameName("btn_a.png"), nullptr,
            [this](lm::Object*) { ++presses; }, 7, lm::Vec2(0.5f, 0.5f), 1);
        item = static_cast<lm::MenuItem*>(menu->getChildByTag(7));
    }
};

TEST_F(SharedWidgets, OneOfEachOnTheRunningScene) {
    ASSERT_TRUE(ComDialog::getInstance()->display("hello", 0));
    ASSERT_TRUE(ComToastText::getInstance()->display("toast", 24));
    ASSERT_TRUE(WaitingLayer::getInstance()->display());
    ASSERT_TRUE(GoldFallLayer::getInstance()->display(5000));
    for (int tag : {1050, 1051, 1053, 1054}) {
        lm::Node* n = m_scene->getChildByTag(tag);
        ASSERT_NE(n, nullptr) << tag;
        EXPECT_EQ(n->getLocalZOrder(), 1000) << tag;
    }
    // A second of each replaces the first.
    ComDialog::getInstance()->display("again", 1);
    ComToastText::getInstance()->display("toast 2", 20);
    WaitingLayer::getInstance()->display();
    GoldFallLayer::getInstance()->display(7);
    // A count of exactly 1 shows that the older node has left the scene and is not merely covered
    // by the new one.
    for (int tag : {1050, 1051, 1053, 1054}) EXPECT_EQ(childrenTagged(m_scene, tag), 1u) << tag;
    EXPECT_EQ(lm::TestKit::textOf(m_scene->getChildByTag(1051)), "toast 2");
    EXPECT_EQ(
        lm::TestKit::textOf(lm::TestKit::findByTagPath(m_scene, {1050, ComDialog::kFrameTag, ComDialog::kTextTag})),
        "again");
    // The entry for the first dialog is still there after its node was replaced: the journal keeps
    // what was shown, not what is on screen.
    EXPECT_EQ(journalCount("dialog", "hello"), 1u);
    EXPECT_EQ(journalCount("toast", "toast 2"), 1u);
}

// The back key asks whether a dialog is protected and whether dismiss closed one.
TEST_F(SharedWidgets, DialogLevelAndDismissResult) {
    ComDialog* d = ComDialog::getInstance();
    EXPECT_FALSE(d->dismiss());  // nothing shown
    ASSERT_TRUE(d->display("session ended", 0));
    EXPECT_FALSE(d->checkDialogLev());
    d->setDialogLev(1);
    EXPECT_TRUE(d->checkDialogLev());
    // A new dialog starts unprotected.
    ASSERT_TRUE(d->display("another", 0));
    // Without this reset, the protection given to the earlier dialog would carry over to one that
    // never asked for it.
    EXPECT_FALSE(d->checkDialogLev());
    d->setDialogLev(1);
    // Protection does not stop dismiss itself, so a caller that wants to respect it has to ask
    // checkDialogLev first. Closing also clears the level.
    EXPECT_TRUE(d->dismiss());
    EXPECT_FALSE(d->isShown());
    EXPECT_FALSE(d->checkDialogLev());
    EXPECT_FALSE(d->dismiss());
}

TEST_F(SharedWidgets, NothingWithoutAScene) {
    lm::Stage::instance().end();
    EXPECT_FALSE(ComDialog::getInstance()->display("x", 0));
    EXPECT_FALSE(ComToastText::getInstance()->display("x", 24));
    EXPECT_FALSE(WaitingLayer::getInstance()->display());
    EXPECT_FALSE(GoldFallLayer::getInstance()->display(1));
    // With no scene and nothing shown, dismissing must simply return.
    ComDialog::getInstance()->dismiss();
    WaitingLayer::getInstance()->dismiss();
}

TEST_F(SharedWidgets, ToastTimingOnTheClock) {
    ComToastText::getInstance()->display("saved", 24);
    lm::Node* toast = m_scene->getChildByTag(ComToastText::kTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getPosition().x, 400.f);
    // 240 is the middle of the 480-high stage; the toast sits 80 below it.
    EXPECT_EQ(toast->getPosition().y, 240.f - 80.f);
    EXPECT_EQ(toast->getOpacity(), 0);
    lm::TestKit::advance(0.25);
    // Half way through the fade the value lies near 128. The wide bounds leave room for the size
    // of the frame steps.
    EXPECT_GT(toast->getOpacity(), 60);
    EXPECT_LT(toast->getOpacity(), 200);
    lm::TestKit::advance(0.3);  // 0.55 s: faded in
    EXPECT_EQ(toast->getOpacity(), 255);
    lm::TestKit::advance(1.4);  // 1.95 s: still held
    EXPECT_EQ(toast->getOpacity(), 255);
    lm::TestKit::advance(0.55);  // 2.5 s: half way out
    EXPECT_GT(toast->getOpacity(), 60);
    EXPECT_LT(toast->getOpacity(), 200);
    // The same pointer shows that the first toast is still in place while it fades, not a new one.
    EXPECT_EQ(m_scene->getChildByTag(ComToastText::kTag), toast);
    lm::TestKit::advance(0.6);  // 3.1 s: gone
    EXPECT_EQ(m_scene->getChildByTag(ComToastText::kTag), nullptr);
}

TEST_F(SharedWidgets, ANewToastStartsItsOwnTiming) {
    ComToastText::getInstance()->display("first", 24);
    // By now the first toast is fading out. On its clock the check below would come at 4.5 s, long
    // after it is gone, so full opacity at 2 s proves that the second toast has its own.
    lm::TestKit::advance(2.5);
    ComToastText::getInstance()->display("second", 24);
    lm::TestKit::advance(2.0);
    lm::Node* toast = m_scene->getChildByTag(ComToastText::kTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(lm::TestKit::textOf(toast), "second");
    EXPECT_EQ(toast->getOpacity(), 255);
}

TEST_F(SharedWidgets, DialogSwallowsTouchesBehindIt) {
    Behind behind(m_scene);
    // Shows that the button can be pressed at all; otherwise the unchanged count under the dialog
    // would prove nothing.
    ASSERT_TRUE(lm::TestKit::tapNode(behind.item));
    EXPECT_EQ(behind.presses, 1);
    ComDialog::getInstance()->display("modal", 2);
    lm::Node* dim = m_scene->getChildByTag(ComDialog::kTag);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(static_cast<lm::ColorLayer*>(dim)->getOpacity(), 154);
    lm::Node* frame = ComDialog::getInstance()->getFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize().width, 420.f);
    EXPECT_EQ(frame->getContentSize().height, 380.f);
    // This is the button's own centre, so without the dialog the tap would raise the count to 2.
    lm::TestKit::tap(lm::Vec2(400, 240));
    lm::TestKit::tap(lm::Vec2(10, 10));
    EXPECT_EQ(behind.presses, 1);
    ComDialog::getInstance()->dismiss();
    EXPECT_FALSE(ComDialog::getInstance()->isShown());
    lm::TestKit::tapNode(behind.item);
    EXPECT_EQ(behind.presses, 2);
}

TEST_F(SharedWidgets, DialogButtons) {
    ComDialog* d = ComDialog::getInstance();
    d->display("Retry?", 0);
    int pressedId = -1;
    // The id passed here becomes the tag of the button, which is how a callback shared by several
    // buttons can tell them apart.
    ASSERT_TRUE(d->setDialogMenu([&](lm::Object* sender) { pressedId = static_cast<lm::Node*>(sender)->getTag(); }, 113,
                                 "btn_a.png", "btn_b.png", "com_text_ok.png"));
    lm::Node* bottom =
        lm::TestKit::findByTagPath(m_scene, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kBottomMenuTag, 113});
    ASSERT_NE(bottom, nullptr);
    lm::TestKit::tapNode(bottom);
    EXPECT_EQ(pressedId, 113);
    EXPECT_TRUE(d->isShown());  // a given callback decides itself

    // An empty callback closes; a button whose art is missing is still pressable.
    d->setDialogMenu(nullptr, 5, "missing_btn.png", "", "OK");
    bottom = lm::TestKit::findByTagPath(m_scene, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kBottomMenuTag, 5});
    ASSERT_NE(bottom, nullptr);
    lm::TestKit::tapNode(bottom);
    // One frame runs before the check, so the dialog need not be gone the moment the tap returns.
    lm::TestKit::frame();
    EXPECT_FALSE(d->isShown());
}

TEST_F(SharedWidgets, DialogListButtonsAndCloseCross) {
    ComDialog* d = ComDialog::getInstance();
    d->display("", 2);
    std::vector<int> pressed;
    // The list takes five buttons. The sixth is refused with false and leaves the child count at
    // 5.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(
            d->setDialoglistMenu([&pressed, i](lm::Object*) { pressed.push_back(i); }, 99, "btn_a.png", "btn_b.png"));
    EXPECT_FALSE(d->setDialoglistMenu([](lm::Object*) {}, 99, "btn_a.png", "btn_b.png"));
    lm::Node* list =
        lm::TestKit::findByTagPath(m_scene, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kListMenuTag});
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 5u);
    // Items are tagged 0 to 4 by their place in the list, not with the 99 passed in, and run from
    // top to bottom.
    EXPECT_GT(list->getChildByTag(0)->getPositionY(), list->getChildByTag(4)->getPositionY());
    lm::TestKit::tapNode(list->getChildByTag(3));
    EXPECT_EQ(pressed, (std::vector<int>{3}));

    ASSERT_TRUE(d->setDialogCloseBtn());
    lm::Node* close =
        lm::TestKit::findByTagPath(m_scene, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kCloseTag});
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->getChildrenCount(), 1u);
    // The cross is taken by position because the test has no tag for it; the count of 1 checked
    // above makes that unambiguous.
    lm::TestKit::tapNode(close->getChildren()[0]);
    lm::TestKit::frame();
    EXPECT_FALSE(d->isShown());
    // With the dialog closed there is nothing to attach a button to, so both calls must report
    // false.
    EXPECT_FALSE(d->setDialogCloseBtn());
    EXPECT_FALSE(d->setDialoglistMenu(nullptr, 0, "btn_a.png", ""));
}

TEST_F(SharedWidgets, WaitingSpinnerSwallowsAndSpins) {
    Behind behind(m_scene);
    ASSERT_TRUE(WaitingLayer::getInstance()->display());
    lm::Node* spinner = lm::TestKit::findByTagPath(m_scene, {WaitingLayer::kTag, WaitingLayer::kSpinnerTag});
    ASSERT_NE(spinner, nullptr);
    lm::TestKit::advance(0.25);
    EXPECT_NE(spinner->getRotation(), 0.f);
    lm::TestKit::tapNode(behind.item);
    EXPECT_EQ(behind.presses, 0);
    WaitingLayer::getInstance()->dismiss();
    // The second call finds nothing to close and must be harmless, since a wait may be ended from
    // more than one place.
    WaitingLayer::getInstance()->dismiss();
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    lm::TestKit::tapNode(behind.item);
    EXPECT_EQ(behind.presses, 1);
}

TEST_F(SharedWidgets, GoldRainGoesAfterTwoSecondsOrATouch) {
    Behind behind(m_scene);
    GoldFallLayer::getInstance()->display(1234567);
    EXPECT_EQ(
        lm::TestKit::textOf(lm::TestKit::findByTagPath(m_scene, {GoldFallLayer::kTag, GoldFallLayer::kAmountTag})),
        "+1,234,567");
    // 1.9 s lies just before the two-second limit, and the next step to 2.1 s just after it.
    lm::TestKit::advance(1.9);
    EXPECT_TRUE(GoldFallLayer::getInstance()->isShown());
    lm::TestKit::advance(0.2);
    EXPECT_FALSE(GoldFallLayer::getInstance()->isShown());

    // Shown again after running out, so this also checks that a finished rain does not block the
    // next one.
    GoldFallLayer::getInstance()->display(10);
    lm::TestKit::tapNode(behind.item);  // taken by the overlay, which goes
    lm::TestKit::frame();
    EXPECT_EQ(behind.presses, 0);
    EXPECT_FALSE(GoldFallLayer::getInstance()->isShown());
}

}  // namespace
