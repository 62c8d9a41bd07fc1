/*
 * Feeds chat messages to a logged-in hall layer and checks where the lines end up. A line goes
 * into the history and also to the desk, where one bubble shows at a time and later lines wait
 * their turn. The tests read both lists from the session's chat data and move time by hand, so a
 * bubble ends when its test advances past its life. Voice clips are followed further, into the
 * recorder calls logged on the Java side.
 */
#include <string>
#include <vector>

#include "HallChatFixture.h"
#include "app/VexoUtils.h"
#include "lm/Label.h"

namespace {

class WrcChatStore : public HallChatFixture {
protected:
    void SetUp() override {
        HallChatFixture::SetUp();
        login();
    }
    static Bytes text(int32_t user, const std::string& words) { return R::InputChat(user, "ann", words); }
};

TEST_F(WrcChatStore, TheHistoryKeepsTheLastTwentyLines) {
    for (int i = 1; i <= 21; ++i) feed(323, text(5, "line " + std::to_string(i)));
    const std::vector<WrcChatMsgItem*> lines = logic()->getWrcChatDataPtr()->getRoomChatItems();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front()->getContent(), "line 2") << "the first gave way";
    EXPECT_EQ(lines.back()->getContent(), "line 21");
}

TEST_F(WrcChatStore, NineLinesWhileABubbleShowsKeepTheLastEightWaiting) {
    // The first line goes straight into the bubble and takes no place among the waiting ones. Of
    // the nine that follow, eight fit and the oldest, "wait 1", is lost.
    feed(323, text(5, "shown"));
    for (int i = 1; i <= 9; ++i) feed(323, text(5, "wait " + std::to_string(i)));
    const std::vector<WrcChatMsgItem*> waiting = logic()->getWrcChatDataPtr()->getDeskChatItems();
    ASSERT_EQ(waiting.size(), 8u);
    EXPECT_EQ(waiting.front()->getContent(), "wait 2");
    EXPECT_EQ(waiting.back()->getContent(), "wait 9");
    EXPECT_EQ(bubbles().size(), 1u);
}

TEST_F(WrcChatStore, ThreeLinesShowOneAfterAnother) {
    feed(323, text(5, "one"));
    feed(323, text(6, "two"));
    feed(362, R::HongBao(9, "three"));
    EXPECT_EQ(bubbleText(), "ann:one");
    EXPECT_TRUE(logic()->getWrcChatDataPtr()->getDeskChatOn());
    // One bubble's whole life is its show time plus its fade; the extra 0.05 s puts the clock just
    // past the end, so the next waiting line has taken over.
    lm::TestKit::advance(WrcChatAction::kShowSeconds + WrcChatAction::kFadeSeconds + 0.05);
    EXPECT_EQ(bubbleText(), "ann:two");
    lm::TestKit::advance(WrcChatAction::kShowSeconds + WrcChatAction::kFadeSeconds + 0.05);
    EXPECT_EQ(bubbleText(), "Lorix:three") << "the system's line goes to the desk too";
    lm::TestKit::advance(WrcChatAction::kShowSeconds + WrcChatAction::kFadeSeconds + 0.05);
    EXPECT_TRUE(bubbles().empty());
    // The flag is true while a bubble shows and drops once nothing waits.
    EXPECT_FALSE(logic()->getWrcChatDataPtr()->getDeskChatOn());
    feed(323, text(5, "again"));
    EXPECT_EQ(bubbleText(), "ann:again") << "idle: a new line shows at once";
}

TEST_F(WrcChatStore, NamesAreCutToSixCharactersAndTheTimeIsStamped) {
    // The cut counts characters, not bytes: seven two-byte characters (14 bytes) keep six (12
    // bytes), and seven four-byte ones (28 bytes) keep 24. Six bytes would hold only one and a
    // half of the latter.
    struct Case {
        std::string name, shown;
    };
    const std::vector<Case> all = {
        {"annabel", "annabe"},
        {"ann", "ann"},
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98"
         "\x80",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
    };
    for (const Case& c : all) {
        feed(322, R::UserChat(5, c.name, 3));
        EXPECT_EQ(historyLine(logic()->getWrcChatDataPtr()->getRoomChatItems().size() - 1)->getName(), c.shown);
    }
    const WrcChatMsgItem* line = historyLine(0);
    EXPECT_EQ(line->getTime(), "9:05:03") << "the hour is not padded";
    EXPECT_EQ(ChatLog::timeText(23, 0, 9), "23:00:09");
    feed(362, R::HongBao(9, "a packet"));
    const WrcChatMsgItem* system = historyLine(logic()->getWrcChatDataPtr()->getRoomChatItems().size() - 1);
    // The packet came from user 9, but its line is stored as the system's, with id 0.
    EXPECT_EQ(system->getUserId(), 0);
    EXPECT_EQ(system->getName(), "Lorix");
    EXPECT_EQ(system->getType(), WrcChatMsgItem::kText);
}

TEST_F(WrcChatStore, AnEmojiIndexOutsideTheGridMakesNoBubble) {
    struct Case {
        int32_t index;
        bool bubble;
    };
    // Indices 0 to 23 have a picture; 24 is the first past the end, and -1 checks the lower bound.
    for (const Case& c : std::vector<Case>{{0, true}, {23, true}, {24, false}, {123, false}, {-1, false}}) {
        SCOPED_TRACE(c.index);
        // A new layer per case, so that the counts below see this case's line and bubble alone.
        newLayer();
        login();
        m_layer->displayChatLayer();
        feed(322, R::UserChat(5, "ann", c.index));
        EXPECT_EQ(logic()->getWrcChatDataPtr()->getRoomChatItems().size(), 1u) << "the line is kept";
        EXPECT_EQ(bubbles().size(), c.bubble ? 1u : 0u) << "on the desk";
        lm::Node* history = historyContainer();
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->getChildren().empty(), !c.bubble) << "in the history";
        if (c.bubble) {
            char frame[32];
            std::snprintf(frame, sizeof frame, "chat_emoji_%02d.png", c.index);
            EXPECT_EQ(lm::TestKit::frameNameOf(lm::TestKit::findByTag(bubbles()[0], WrcChatAction::kTagEmoji)), frame);
        }
    }
}

TEST_F(WrcChatStore, DeskBubblesTextWrapsAtTwoHundredAndVoiceWavesCycle) {
    feed(323, text(5, std::string(60, 'w')));
    ASSERT_EQ(bubbles().size(), 1u);
    WrcChatAction* b = bubbles()[0];
    EXPECT_EQ(b->getPosition(), lm::Vec2(68, lm::Stage::instance().getDisplaySize().height / 2 + 84));
    EXPECT_EQ(b->getImageTag(), 1);
    auto* label = dynamic_cast<lm::Label*>(lm::TestKit::findByTag(b, WrcChatAction::kTagLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getDimensions().width, 200);
    // The text bubble has to be gone before the clip arrives, or the voice line would wait and the
    // first bubble would still be the text one.
    lm::TestKit::advance(WrcChatAction::kShowSeconds + WrcChatAction::kFadeSeconds + 0.05);

    const std::string clip = "data:audio/amr;timestamp:1234,base64,AAAA";
    feed(324, R::Voice(6, "bob", clip));
    ASSERT_EQ(bubbles().size(), 1u);
    WrcChatAction* v = bubbles()[0];
    EXPECT_EQ(platform::JavaSide::instance().log().last("recorder.play").args, (std::vector<std::string>{"1234"}));
    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        lm::TestKit::advance(WrcChatAction::kWaveSeconds);
        for (int i = 0; i < 3; ++i)
            if (lm::TestKit::isShown(lm::TestKit::findByTag(v, WrcChatAction::kTagWave + i))) shown.push_back(i + 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
    // The 1.0 taken off stands for the time the four wave steps have already used, so it has to
    // change along with kWaveSeconds.
    lm::TestKit::advance(WrcChatAction::kVoiceSeconds + WrcChatAction::kFadeSeconds - 1.0 + 0.05);
    EXPECT_TRUE(bubbles().empty()) << "a voice bubble lives 4.5 s";
}

TEST_F(WrcChatStore, AClipWhoseStampIsNotDigitsIsNeitherSavedNorPlayed) {
    feed(324, R::Voice(6, "bob", "data:audio/amr;timestamp:../x,base64,AAAA"));
    EXPECT_EQ(bubbles().size(), 1u) << "its bubble still shows";
    const platform::CallLog& log = platform::JavaSide::instance().log();
    EXPECT_EQ(log.count("recorder.save"), 0u);
    EXPECT_EQ(log.count("recorder.play"), 0u);
    VexoUtils* v = VexoUtils::getInstance();
    EXPECT_FALSE(v->saveAudioData("data:audio/amr;timestamp:../x,base64,AAAA"));
    EXPECT_FALSE(v->playRecoderData("data:audio/amr;timestamp:../x,base64,AAAA"));
    EXPECT_FALSE(v->playRecoderData("../x"));
    EXPECT_FALSE(v->playRecoderData("data:audio/amr;no stamp"));
    EXPECT_EQ(log.count("recorder.play"), 0u) << "the whole clip is never handed on";
    // A stamp of digits passes, so the refusals above come from the stamp and not from the rest of
    // the clip. Playing accepts the bare stamp too.
    EXPECT_TRUE(v->saveAudioData("data:audio/amr;timestamp:77,base64,AAAA"));
    EXPECT_TRUE(v->playRecoderData("77"));
}

TEST_F(WrcChatStore, ALineDroppedWhileThePanelShowsItStaysReadable) {
    feed(324, R::Voice(6, "bob", "data:audio/amr;timestamp:55,base64,AAAA"));
    m_layer->displayChatLayer();
    lm::Node* menu = lm::TestKit::findByTag(historyContainer(), WrcChatLayer::kTagVoice);
    ASSERT_NE(menu, nullptr);
    lm::Node* play = menu->getChildByTag(WrcChatLayer::kTagVoice);
    ASSERT_NE(play, nullptr);
    play->retain();  // the finger is on it while the lines arrive
    // One voice line and twenty more make 21, so the voice line is pushed out of the store while
    // its row's button is held.
    for (int i = 0; i < 20; ++i) feed(323, text(5, "push " + std::to_string(i)));
    EXPECT_EQ(historyLine(0)->getContent(), "push 0") << "the voice line left the store";
    // The clip was already played when its bubble appeared. Without clearing the log, that earlier
    // "55" would satisfy the check even if the button did nothing.
    platform::JavaSide::instance().log().clear();
    panel()->clickMenuBack(play);
    EXPECT_EQ(platform::JavaSide::instance().log().last("recorder.play").args, (std::vector<std::string>{"55"}));
    play->release();
}

}  // namespace
