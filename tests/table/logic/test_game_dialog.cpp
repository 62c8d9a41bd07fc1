#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "lm/Files.h"
#include "lm/FrameCache.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "support/TestAssets.h"
#include "table/logic/GameDialog.h"

// The table's dialog on a running scene, with the common sheet that holds its
// frame picture (a small picture stretched to the dialog's size).
namespace {

const std::string kLongText =
    "The table could not be joined because the room is full at the moment. Please try another room or wait a while.";

class TableDialog : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        lm::FrameCache::instance().removeAllFrames();
        if (withSheet()) lm::FrameCache::instance().addFramesFromFile("comRes.plist");
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        lm::Journal::instance().clear();
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        lm::FrameCache::instance().removeAllFrames();
    }
    virtual bool withSheet() const { return true; }

    GameDialog* show(GameDialog* d) {
        if (d) m_scene->addChild(d, 500, 500);
        return d;
    }
    static lm::Node* frameOf(GameDialog* d) { return d->getChildByTag(GameDialog::kTagFrame); }

    static std::vector<std::string> dialogTexts() {
        std::vector<std::string> out;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != "dialog") continue;
            for (const lm::Journal::Field& f : e.fields)
                if (f.key == "text") out.push_back(f.value.s);
        }
        return out;
    }

    static bool inside(const lm::Rect& inner, const lm::Rect& outer) {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    }

    lm::Scene* m_scene = nullptr;
};

class TableDialogNoSheet : public TableDialog {
protected:
    bool withSheet() const override { return false; }
};

struct Form {
    const char* name;
    std::function<GameDialog*()> make;
    std::string text;
    lm::Size frame;
};

std::vector<Form> forms() {
    return {
        {"one button", [] { return GameDialog::create("one", nullptr); }, "one", lm::Size(520, 300)},
        {"two buttons", [] { return GameDialog::create("two", nullptr, nullptr); }, "two", lm::Size(520, 300)},
        {"list", [] { return GameDialog::create(); }, "", lm::Size(420, 380)},
    };
}

TEST_F(TableDialog, EveryFormIsJournalledAsADialog) {
    for (const Form& f : forms()) {
        lm::Journal::instance().clear();
        ASSERT_NE(show(f.make()), nullptr) << f.name;
        EXPECT_EQ(dialogTexts(), std::vector<std::string>{f.text}) << f.name;
    }
}

TEST_F(TableDialog, FrameIsTheStretchedPicture) {
    for (const Form& f : forms()) {
        GameDialog* d = show(f.make());
        ASSERT_NE(d, nullptr) << f.name;
        auto* frame = dynamic_cast<lm::NineSlice*>(frameOf(d));
        ASSERT_NE(frame, nullptr) << f.name;
        EXPECT_EQ(frame->getFrameName(), "com_dialog_bg.png") << f.name;
        EXPECT_EQ(frame->getOriginalSize().width, 120) << f.name;
        EXPECT_EQ(frame->getContentSize().width, f.frame.width) << f.name;
        EXPECT_EQ(frame->getContentSize().height, f.frame.height) << f.name;
        const lm::Rect insets = frame->getCapInsets();
        EXPECT_EQ(insets.origin.x, 40) << f.name;
        EXPECT_EQ(insets.size.width, 40) << f.name;
        d->close();
    }
}

TEST_F(TableDialog, LongTextAndButtonsStayInsideTheFrame) {
    GameDialog* d = show(GameDialog::create(kLongText, nullptr, nullptr));
    ASSERT_NE(d, nullptr);
    lm::TestKit::frame();
    const lm::Rect frame = lm::TestKit::worldBox(frameOf(d));
    auto* label = dynamic_cast<lm::Label*>(frameOf(d)->getChildByTag(GameDialog::kTagText));
    ASSERT_NE(label, nullptr);
    const lm::Rect text = lm::TestKit::worldBox(label);
    EXPECT_TRUE(inside(text, frame)) << lm::TestKit::dump(d);
    // A readable column: whole phrases per line, not a word each.
    EXPECT_LE(label->getLines().size(), 4u);
    for (int tag : {GameDialog::kTagCancel, GameDialog::kTagConfirm}) {
        lm::Node* b = d->getButton(tag);
        ASSERT_NE(b, nullptr) << tag;
        const lm::Rect box = lm::TestKit::worldBox(b);
        EXPECT_TRUE(inside(box, frame)) << tag;
        EXPECT_FALSE(box.intersectsRect(text)) << tag;
    }
}

TEST_F(TableDialog, ListButtonsAndCloseFitTheListFrame) {
    GameDialog* d = show(GameDialog::create());
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < GameDialog::kMaxListButtons; ++i) d->setDialoglistMenu(nullptr, 0, "pay_a.png", "pay_b.png");
    d->setDialogCloseBtn();
    lm::TestKit::frame();
    const lm::Rect frame = lm::TestKit::worldBox(frameOf(d));
    lm::Node* list = frameOf(d)->getChildByTag(GameDialog::kTagListMenu);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildren().size(), static_cast<size_t>(GameDialog::kMaxListButtons));
    for (lm::Node* b : list->getChildren()) EXPECT_TRUE(inside(lm::TestKit::worldBox(b), frame)) << b->getTag();
    EXPECT_NE(d->getButton(GameDialog::kTagClose), nullptr);
}

TEST_F(TableDialogNoSheet, WithoutThePictureAPanelOfTheSameSize) {
    GameDialog* d = show(GameDialog::create("plain", nullptr));
    ASSERT_NE(d, nullptr);
    lm::Node* frame = frameOf(d);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize().width, 520);
    EXPECT_EQ(frame->getContentSize().height, 300);
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"plain"});
    ASSERT_TRUE(d->press(GameDialog::kTagConfirm));
    EXPECT_EQ(m_scene->getChildByTag(500), nullptr);
}

}  // namespace
