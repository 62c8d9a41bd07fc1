// Edit boxes: keyboard session and delegate calls, typed input cut to the max
// length and filtered by the input mode, passwords, placeholder, taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "lm/EditBox.h"
#include "lm/TestKit.h"

using namespace lm;

namespace {

// Writes each delegate call down as a string, so a test can compare the whole sequence and its
// order at once.
struct Recorder : EditBoxWatcher {
    std::vector<std::string> events;
    bool removeOnReturn = false;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed:" + text); }
    void editBoxReturn(EditBox* box) override {
        events.push_back("return");
        if (removeOnReturn) {
            box->removeFromParent();
            // Drops the pending references while the box is still inside its own call to the
            // delegate, the hardest moment for it to lose its parent.
            Stage::instance().advance(0);
        }
    }
};

using Events = std::vector<std::string>;

class EditBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        box = EditBox::create(Size{200, 40});
        box->setPosition(Vec2{200, 200});  // anchored in the middle: 100..300 x 180..220
        // The recorder is a member of the fixture, so it is still there when TearDown resets the
        // stage and the box goes away.
        box->setDelegate(&rec);
        scene->addChild(box);
    }

    Scene* scene = nullptr;
    EditBox* box = nullptr;
    Recorder rec;
};

}  // namespace

TEST_F(EditBoxTest, KeyboardSessionCallsTheDelegateInOrder) {
    box->openKeyboard();
    EXPECT_TRUE(box->isEditing());
    box->openKeyboard();  // already open: no second "began"
    // One call plays a whole session: it sets the text, closes the keyboard and reports the
    // return, with "ended" before "return".
    EXPECT_TRUE(box->simulateInput("hello"));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "hello");
    EXPECT_EQ(rec.events, (Events{"began", "changed:hello", "ended", "return"}));

    // Same text again: no change event; without return the session stays open.
    rec.events.clear();
    // The keyboard was closed, yet "began" is recorded again: simulated input opens a session by
    // itself if none is open.
    box->simulateInput("hello", false);
    EXPECT_TRUE(box->isEditing());
    box->closeKeyboard();
    EXPECT_EQ(rec.events, (Events{"began", "ended"}));
}

TEST_F(EditBoxTest, TypedInputIsFilteredAndCut) {
    struct Case {
        int maxLength;
        EditBox::InputMode mode;
        std::string typed, kept;
    };
    // The filter runs before the cut: "12ab345" with a limit of 4 gives "1234", while cutting
    // first would leave only "12". The limit counts characters and not bytes, so three of the four
    // Chinese characters stay, nine bytes in all. A limit of 0 or below means no limit. SingleLine
    // drops the line break; Any keeps it and counts it as a character.
    const std::vector<Case> cases = {
        {5, EditBox::InputMode::SingleLine, "abcdefg", "abcde"},
        {3, EditBox::InputMode::Any, "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c",
         "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96"},
        {0, EditBox::InputMode::SingleLine, "a\nb", "ab"},
        {2, EditBox::InputMode::Any, "a\nb", "a\n"},
        {4, EditBox::InputMode::Numeric, "12ab345", "1234"},
        {-1, EditBox::InputMode::Decimal, "1.5x", "1.5"},
        {6, EditBox::InputMode::PhoneNumber, "+1 (55) 12", "+1 (55"},
        {10, EditBox::InputMode::SingleLine, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setMaxLength(c.maxLength);
        box->setInputMode(c.mode);
        box->simulateInput(c.typed);
        EXPECT_EQ(box->getText(), c.kept);
        // The static filter must agree with what the box does to typed text.
        EXPECT_EQ(EditBox::filterInput(c.typed, c.mode, c.maxLength), c.kept);
    }
}

TEST_F(EditBoxTest, TextFromCodeIsNotCutAndNotReported) {
    box->setMaxLength(3);
    // The limit applies to typed input only, so all six characters stay in spite of the limit of
    // 3.
    box->setText("abcdef");
    EXPECT_EQ(box->getText(), "abcdef");
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(EditBoxTest, PasswordShowsStarsPlaceholderWhenEmpty) {
    box->setPlaceHolder("input_nick_tips");
    EXPECT_TRUE(box->isShowingPlaceholder());
    EXPECT_EQ(box->getShownText(), "input_nick_tips");
    // The two labels take turns: just one of them is visible, depending on whether there is any
    // text.
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());

    box->setInputFlag(EditBox::InputFlag::Password);
    box->simulateInput("s3cr\xc3\xa9t");
    EXPECT_EQ(box->getShownText(), "******");  // six characters, seven bytes
    EXPECT_EQ(TestKit::textOf(box->getTextLabel()), "******");
    EXPECT_TRUE(box->getTextLabel()->isVisible());
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(TestKit::textOf(box), "s3cr\xc3\xa9t");  // the test kit reads the content

    // The new flag takes the place of Password, and the shown text changes at once without new
    // input.
    box->setInputFlag(EditBox::InputFlag::Sensitive);
    EXPECT_EQ(box->getShownText(), "s3cr\xc3\xa9t");
}

TEST_F(EditBoxTest, SettingsAreKept) {
    box->setReturnType(EditBox::ReturnType::Send);
    box->setFont("Arial", 22);
    box->setFontColor(Color4{255, 221, 176, 255});
    EXPECT_EQ(box->getReturnType(), EditBox::ReturnType::Send);
    EXPECT_EQ(box->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(box->getFontSize(), 22.f);
    EXPECT_EQ(box->getTextLabel()->getTextColor(), Color4(255, 221, 176, 255));
    EXPECT_EQ(box->getContentSize(), Size(200, 40));
}

TEST_F(EditBoxTest, TapInsideOpensTheKeyboard) {
    // x = 50 lies left of the box, whose left edge is at 100, though y is within its height.
    TestKit::tap(Vec2{50, 200});
    EXPECT_FALSE(box->isEditing());
    TestKit::tap(Vec2{150, 210});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(rec.events, Events{"began"});
}

TEST_F(EditBoxTest, DisabledBoxTakesNoInput) {
    box->setEnabled(false);
    TestKit::tap(Vec2{150, 210});
    // The disabled state also holds for calls from code and not just for taps.
    box->openKeyboard();
    EXPECT_FALSE(box->simulateInput("x"));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "");
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(EditBoxTest, DelegateMayRemoveTheBoxOnReturn) {
    rec.removeOnReturn = true;
    box->simulateInput("hi");
    // The box may be gone by now, so the checks read only the scene and the recorder.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(rec.events.back(), "return");
}

TEST_F(EditBoxTest, BackgroundStretchesToTheBox) {
    Node* bg = Node::create();
    EditBox* b = EditBox::create(Size{120, 36}, bg);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getBackground(), bg);
    EXPECT_EQ(bg->getContentSize(), Size(120, 36));
    b->setContentSize(Size{300, 50});
    // The background follows later size changes too, and the label is centred again at half the
    // new height: 50 / 2 = 25.
    EXPECT_EQ(bg->getContentSize(), Size(300, 50));
    EXPECT_EQ(b->getTextLabel()->getPosition().y, 25.f);
}

TEST_F(EditBoxTest, LeavingTheStageEndsEditing) {
    // Keeps the box alive once the scene lets go of it, so that it can still be asked for its
    // state.
    box->retain();
    box->openKeyboard();
    box->removeFromParent();
    EXPECT_FALSE(box->isEditing());
    box->release();
}
