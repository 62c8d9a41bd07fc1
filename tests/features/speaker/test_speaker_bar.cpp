/*
 * Exercises the loudspeaker bar from both ends: text typed into its edit box, which leads to a
 * request, a toast or a dialog, and messages handed to MsgControl, which lead to a line or to new
 * gold. The helpers find the bar's children by tag and give null or a marker text when there is
 * none, so tests can check for absence too. Loudspeaker line (mode 1) and task (mode 2) take turns
 * on the bar, and the clock moved by the tests brings the task back. The marker table builds its
 * lines directly, without the bar.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableLogicFixture.h"
#include "core/ResourceLoader.h"
#include "features/speaker/CGameSpeakerLayer.h"
#include "features/speaker/SpeakerLine.h"
#include "lm/EditBox.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SpeakerMsg.h"
#include "state/UserData.h"
#include "table/logic/GameDialog.h"
#include "utils/ComToastText.h"
#include "utils/TableText.h"

// The table's loudspeaker bar: the send rules through a tap and the return key, the
// reply's gold, the line with flag and emoji, the task line and the tick.
namespace {

std::string str(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

class SpeakerBarTest : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        // The emoji cases look for children by frame name, so the sheet must be loaded; a failure
        // here ends SetUp and gtest then skips the test body.
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("chatEmojiRes.plist"));
        login(6, {{0, 1}, {1, 7}});  // 50,000 gold
    }
    CGameSpeakerLayer* bar() const { return m_layer->getGameSpeakerLayer(); }
    // Null both when no child has the tag and when that child is no EditBox, so tests can use it
    // to see that the box has gone.
    lm::EditBox* box() const { return dynamic_cast<lm::EditBox*>(bar()->getChildByTag(SpeakerBar::kTagEdit)); }
    void config(int32_t blocked, int32_t least, int32_t price) {
        R::ChatConfig c;
        c.speakerBlocked = blocked;
        c.speakerLeastGold = least;
        c.speakerPrice = price;
        feed(R::R_ROOM_CONFIG, R::RoomOtherConfig(c));
    }
    // Taps the bar and returns the text typed into its box.
    bool type(const std::string& text) {
        // False when the tap fails or leaves no box, so a caller's ASSERT_TRUE stops before later
        // checks depend on the text.
        if (!lm::TestKit::tap(middle())) return false;
        lm::EditBox* b = box();
        return b && b->simulateInput(text, true);
    }
    lm::Vec2 middle() const {
        const lm::Rect r = lm::TestKit::worldBox(bar());
        return lm::Vec2(r.getMidX(), r.getMidY());
    }
    std::string toastText() const { return lm::TestKit::textOf(m_scene->getChildByTag(ComToastText::kTag)); }
    // A send leaves a callback under the reply's name, so this count tells whether a request is
    // still waiting.
    static size_t awaitingReply() { return MsgControl::getInstance()->callbackCount("SendSpeakerMessageRsp"); }
    // As the dispatcher hands messages out, one per tick (its timer does not run here).
    static void dispatch(CCProtocol* p) {
        MsgControl* mc = MsgControl::getInstance();
        // JSON messages can be left in a queue by this call, so the loop runs the timer's function
        // by hand until the queue is empty. The checks after a dispatch can then look at the
        // result without moving the clock.
        mc->dispatchProtocol(p);
        while (mc->queuedJson() > 0) mc->controlDispatcher(0);
    }
    static void reply(const std::string& json) {
        dispatch(new CCProtocol(CCProtocol::kJson, "SendSpeakerMessageRsp", json.data(),
                                static_cast<unsigned>(json.size())));
    }
    static void speaker(int cls, const std::string& sender, const std::string& content) {
        SpeakerMsg* m = new SpeakerMsg();
        m->setMsgClass(cls);
        m->setSenderName(sender);
        m->setMsgContent(content);
        m->setMsgContry("cn");
        dispatch(new CCProtocol(CCProtocol::kJson, "SpeakerMessageNotice", m, CCProtocol::kSpeakerMsg));
    }
    std::string lineText() const {
        lm::Node* line = bar()->getChildByTag(SpeakerBar::kTagLine);
        if (!line) return "<none>";
        for (lm::Node* c : line->getChildren())
            if (auto* l = dynamic_cast<lm::Label*>(c)) return l->getString();
        return "";
    }
    static bool shown(lm::Node* n) { return n && n->isVisible(); }
};

TEST_F(SpeakerBarTest, StandsAtTheTopCentreUnderItsTag) {
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(m_layer->getChildByTag(8), bar());
    EXPECT_EQ(bar()->getLocalZOrder(), 22);
    EXPECT_EQ(bar()->getParentLayer(), m_layer);
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    EXPECT_FLOAT_EQ(bar()->getPositionX(), (v.width - 490) / 2);
    EXPECT_FLOAT_EQ(bar()->getPositionY(), v.height - 38);
    EXPECT_EQ(bar()->getSpeakerMode(), 0);
}

TEST_F(SpeakerBarTest, SendTable) {
    const std::string tip = str("game_speaker_tip_2"), tip3 = str("game_speaker_tip_3");
    struct Case {
        const char* name;
        bool configured;
        int32_t blocked, least, price;
        // An empty placeholder skips that check, whereas an empty toast or dialog demands that the
        // text is empty.
        std::string placeholder, toast, dialog;
        bool sends;
    };
    // The user holds 50,000 gold from SetUp. With a least gold of 50,001 he is one short and the
    // dialog names 50001; with 10,000 and a price of 60,000 the first limit is met and the dialog
    // names the price. At exactly 50,000 for both the message goes out, so both limits are
    // inclusive. The rows share one bar, and the unconfigured row has to come first because
    // nothing here takes a configuration back.
    const Case cases[] = {
        {"before the configuration", false, 0, 0, 0, str("edit_input_tips"), "", "", true},
        {"blocked", true, 1, 0, 2, TableText::fillNumbers(str("game_speaker_tip_1"), {2}), str("game_dj_fail_1"), "",
         false},
        {"below the least gold", true, 0, 50001, 2, "", "", tip + "50001" + tip3, false},
        {"between the least gold and the price", true, 0, 10000, 60000, "", "", tip + "60000" + tip3, false},
        {"at the least gold and the price", true, 0, 50000, 50000, "", "", "", true},
        {"price 0", true, 0, 50000, 0, str("edit_input_tips"), "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.configured) config(c.blocked, c.least, c.price);
        // Drops the requests and the pending callback of the row before, so that the counts of 1
        // and 0 below belong to this row alone.
        logic()->clearSentRequests();
        MsgControl::getInstance()->cancelSendSpeakerMsg(bar(), protocol_selector(SpeakerBar::gameMsgNotice));
        ASSERT_TRUE(lm::TestKit::tap(middle()));
        ASSERT_NE(box(), nullptr);
        EXPECT_TRUE(bar()->getSpeakerEditing());
        EXPECT_EQ(box()->getMaxLength(), 25);
        if (!c.placeholder.empty()) EXPECT_EQ(box()->getPlaceHolder(), c.placeholder);
        box()->simulateInput("hello all", true);
        // Editing ends with the return itself, while the box stays until the clock has moved on.
        EXPECT_FALSE(bar()->getSpeakerEditing());
        EXPECT_EQ(sent(4080), c.sends ? 1u : 0u);
        EXPECT_EQ(awaitingReply(), c.sends ? 1u : 0u) << "the lobby request waits for its reply";
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(dialog() ? dialog()->getText() : "", c.dialog);
        // A dialog left open would be read again by the next row, which may expect none.
        if (dialog()) m_layer->dialogDismiss();
        lm::TestKit::advance(0.25);
        EXPECT_EQ(box(), nullptr) << "the box goes 0.2 s after the return";
        lm::TestKit::advance(3);  // the toast leaves
    }
}

TEST_F(SpeakerBarTest, AnEmptyReturnSendsNothingAndTheBoxStillGoes) {
    ASSERT_TRUE(type(""));
    EXPECT_EQ(sent(4080), 0u);
    // Still there, because its removal is timed and the clock has not moved since the return.
    EXPECT_NE(box(), nullptr);
    lm::TestKit::advance(0.25);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(SpeakerBarTest, TheReplysGoldIsReadInSixtyFourBits) {
    ASSERT_TRUE(type("hi"));
    // Neither reply carries 777, so a wrong write to the gold would show.
    UserData::getInstance()->setGold(777);
    reply(R"({"type":"SendSpeakerMessageRsp","succ":3,"gold":"1"})");
    EXPECT_EQ(UserData::getInstance()->getGold(), 777) << "a failed reply keeps the gold";
    // Sent again so that a callback is waiting for the second reply, whether or not the first
    // reply used up the earlier one.
    ASSERT_TRUE(type("hi"));
    reply(R"({"type":"SendSpeakerMessageRsp","succ":0,"gold":"5000000000"})");
    // 5,000,000,000 lies above 4,294,967,296 and would come out as 705,032,704 if cut to 32 bits.
    EXPECT_EQ(UserData::getInstance()->getGold(), 5000000000LL);
}

TEST_F(SpeakerBarTest, TheDestructorDropsObserverAndCallback) {
    ASSERT_TRUE(type("hi"));
    MsgControl* mc = MsgControl::getInstance();
    EXPECT_EQ(mc->callbackCount("SendSpeakerMessageRsp"), 1u);
    // Others may observe the notices as well, so the later check is for one fewer, not for zero.
    const size_t observers = mc->callbackCount("SpeakerMessageNotice");
    m_layer->removeChildByTag(CGameSpeakerLayer::kTag, true);
    // The pool may still hold a reference after the removal; draining it lets the destructor run
    // before the counts are read.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(mc->callbackCount("SendSpeakerMessageRsp"), 0u);
    EXPECT_EQ(mc->callbackCount("SpeakerMessageNotice"), observers - 1);
    speaker(1, "bob", "after");  // reaches nobody freed
}

TEST_F(SpeakerBarTest, LinesOfUsersAndTheSystem) {
    speaker(1, "abcdefghijk", "hello");
    // Eleven letters go in and eight remain, followed by a separator that is one character of
    // three UTF-8 bytes.
    EXPECT_EQ(lineText(), "abcdefgh\xEF\xBC\x9Ahello") << "the sender cut to 8 characters";
    EXPECT_EQ(bar()->getSpeakerMode(), 1);
    EXPECT_EQ(bar()->getHoldCounter(), 3);
    lm::Node* line = bar()->getChildByTag(SpeakerBar::kTagLine);
    EXPECT_FLOAT_EQ(line->getPositionX(), 36);
    EXPECT_FLOAT_EQ(line->getPositionY(), 16);
    // The system's line takes over at once, although the user's hold of 3 has not run down.
    speaker(0, "System", "restart at 5");
    EXPECT_EQ(lineText(), "restart at 5");
    EXPECT_EQ(bar()->getHoldCounter(), 5);
    int lines = 0;
    for (lm::Node* c : bar()->getChildren()) lines += c->getTag() == SpeakerBar::kTagLine;
    EXPECT_EQ(lines, 1) << "the new line replaces the old";
}

TEST_F(SpeakerBarTest, TheTaskComesBackAfterFourTicksForAUserAndSixForTheSystem) {
    for (int cls : {1, 0}) {
        SCOPED_TRACE(cls);
        bar()->setGameTaskInfo("win 3 hands", 2);
        EXPECT_EQ(bar()->getSpeakerMode(), 2);
        lm::Node* task = bar()->getChildByTag(CGameSpeakerLayer::kTagTaskText);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(lm::TestKit::textOf(task), TableText::fillTexts(str("game_speaker_task_dis"), {"win 3 hands"}));
        EXPECT_EQ(lm::TestKit::textOf(bar()->getChildByTag(CGameSpeakerLayer::kTagTaskCount)), "X2");
        // The three parts sit side by side.
        lm::Node* icon = bar()->getChildByTag(CGameSpeakerLayer::kTagTaskIcon);
        EXPECT_FLOAT_EQ(icon->getPositionX(), task->getPositionX() + task->getContentSize().width);
        speaker(cls, "bob", "hey");
        EXPECT_EQ(bar()->getSpeakerMode(), 1);
        EXPECT_FALSE(shown(task));
        // Holds when the horn is visible and also when the bar has no horn child at all.
        EXPECT_TRUE(shown(bar()->getChildByTag(SpeakerBar::kTagHorn)) || !bar()->getChildByTag(SpeakerBar::kTagHorn));
        // One more than the hold counters of 3 and 5: a user's line still stands after 3 seconds
        // and gives way on the fourth tick.
        const int ticks = cls ? 4 : 6;
        lm::TestKit::advance(ticks - 1);
        EXPECT_EQ(bar()->getSpeakerMode(), 1) << "still the loudspeaker line";
        lm::TestKit::advance(1);
        EXPECT_EQ(bar()->getSpeakerMode(), 2);
        EXPECT_TRUE(shown(task));
        EXPECT_EQ(bar()->getChildByTag(SpeakerBar::kTagLine), nullptr);
    }
    bar()->clearTask();
    EXPECT_EQ(bar()->getChildByTag(CGameSpeakerLayer::kTagTaskText), nullptr);
    EXPECT_EQ(bar()->getSpeakerMode(), 2) << "the mode stays";
    // Mode 2 without a task must not bring the text back, so the tick gets three more chances to
    // do it.
    lm::TestKit::advance(3);
    EXPECT_EQ(bar()->getChildByTag(CGameSpeakerLayer::kTagTaskText), nullptr);
}

TEST_F(SpeakerBarTest, MyTaskFrom4030LastsTheHandAndTheDesk) {
    // 7 is the other user seated by SetUp's login, so this task must leave the bar alone.
    feed(4030, R::GameTask(7, 2, "not mine"));
    EXPECT_FALSE(bar()->isTaskShown());
    play(twoSeatStart());
    feed(4030, R::GameTask(1, 3, "win a hand"));
    EXPECT_TRUE(bar()->isTaskShown());
    EXPECT_EQ(lm::TestKit::textOf(bar()->getChildByTag(CGameSpeakerLayer::kTagTaskCount)), "X3");
    EXPECT_EQ(bar()->getSpeakerMode(), 2);
    EXPECT_EQ(toastText(), "") << "a task is no toast";
    R::End end;
    end.kind = 1;
    end.pots = {150};
    end.winners = {{0}};
    end.win[0] = 150;
    end.left = {1100, 900};
    play(R::GameEnd(end));
    EXPECT_FALSE(bar()->isTaskShown()) << "the hand's end clears the task";
    EXPECT_EQ(bar()->getChildByTag(CGameSpeakerLayer::kTagTaskText), nullptr);
    // The hand's end has already cleared the first task, so clearing the desk needs a new one to
    // act on.
    feed(4030, R::GameTask(1, 1, "again"));
    EXPECT_TRUE(bar()->isTaskShown());
    logic()->clearDeskData();
    EXPECT_FALSE(bar()->isTaskShown()) << "so does clearing the desk";
}

TEST_F(SpeakerBarTest, LineMarkerTable) {
    const std::string m = "/dravo_emoji:";
    struct Case {
        const char* name;
        std::string text;
        std::string label;  // "" : no label
        bool emoji;
    };
    // A marker counts when two characters of a known code follow it. The label then keeps what
    // stands before the marker and the text after the code is dropped: "hi ", marker, "02 tail"
    // gives the label "hi " and an emoji. With one character left, or with the unknown code zz,
    // the whole text stays as plain words, marker included.
    const Case cases[] = {
        {"none", "plain words", "plain words", false},
        {"at 0", m + "01 and more", "", true},
        {"mid-text", "hi " + m + "02 tail", "hi ", true},
        {"one character left", "hi " + m + "0", "hi " + m + "0", false},
        {"unknown code", "hi " + m + "zz", "hi " + m + "zz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lm::Node* line = SpeakerLine::build("cn", c.text, 18, lm::Color3(1, 2, 3), 410);
        // Keeps the line alive through the checks of this row; the release at the end of the loop
        // body balances it.
        line->retain();
        lm::Label* label = nullptr;
        lm::Node* emoji = nullptr;
        for (lm::Node* n : line->getChildren()) {
            // The label is told by its type, the emoji by its frame name; rfind with position 0
            // tests for the prefix alone.
            if (auto* l = dynamic_cast<lm::Label*>(n))
                label = l;
            else if (lm::TestKit::frameNameOf(n).rfind("chat_emoji_", 0) == 0)
                emoji = n;
        }
        EXPECT_EQ(label ? label->getString() : "", c.label);
        EXPECT_EQ(emoji != nullptr, c.emoji);
        if (label) EXPECT_FLOAT_EQ(label->getPositionX(), SpeakerLine::kGap) << "no flag frame: the gap alone";
        if (emoji) {
            // The emoji is scaled to a height of 30 and begins where the label ends, or at 0
            // without a label. Its content size is unscaled, hence the factor in the height and in
            // the line's width.
            EXPECT_FLOAT_EQ(emoji->getContentSize().height * emoji->getScale(), 30);
            const float x = label ? label->getPositionX() + label->getContentSize().width : 0;
            EXPECT_FLOAT_EQ(emoji->getPositionX(), x);
            EXPECT_FLOAT_EQ(line->getContentSize().width, x + emoji->getContentSize().width * emoji->getScale());
        }
        line->release();
    }
    // A long plain text is cut to the width.
    lm::Node* wide = SpeakerLine::build("cn", std::string(200, 'w'), 18, lm::Color3(1, 2, 3), 410);
    // The 410 limits the text alone: the gap before it comes on top.
    EXPECT_FLOAT_EQ(wide->getContentSize().width, SpeakerLine::kGap + 410);
}

}  // namespace
