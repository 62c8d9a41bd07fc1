/*
 * Feeds chat messages to a logged-in table and follows each one into its two stores: the room
 * history, and the desk queue of lines waiting for a bubble. One bubble shows at a time; while it
 * does, the desk flag is on and further lines wait, and when it ends the next line is taken or the
 * flag is cleared. Emoji and voice stay out of the history. The last two tests need no table and
 * check the lookups for bubble direction and emoji sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "core/Settings.h"
#include "features/chat/CGamePlayerChat.h"
#include "features/chat/CGameTalkChatData.h"
#include "features/chat/GamePlayerEmoj.h"
#include "features/chat/GameTalkMsgItem.h"
#include "platform/JavaSide.h"

// The table chat's records and seat bubbles, fed 4009, 4020 and 4021 as the test peer
// writes them.
namespace {

class ChatRecords : public TableLogicFixture {
protected:
    // A table of six: me (user 1) at chair 0, user 7 at chair 1, user 8 at chair 2.
    void SetUp() override {
        TableLogicFixture::SetUp();
        platform::JavaSide::instance().reset();
        // The setting lives in a singleton and one test turns it off, so each test starts by
        // turning it on.
        Settings::getInstance()->setReceiveVoice(true);
        login(6, {{0, 1}, {1, 7}, {2, 8}});
    }
    CGameTalkChatData* data() const { return logic()->getGameChatData(); }
    // Finds a bubble by the seat's view position, not by its sender; null means that seat shows
    // none.
    CGamePlayerChat* bubbleOf(int32_t user) const {
        const int view = logic()->getViewIdByUserId(user);
        return dynamic_cast<CGamePlayerChat*>(
            m_layer->getGamePlayerManage()->getChildByTag(CGamePlayerManage::kTagChatBase + view));
    }
    // Counts by type whatever the tag, so it also sees a bubble at a seat the test did not ask
    // about.
    int bubbles() const {
        int n = 0;
        for (lm::Node* c : m_layer->getGamePlayerManage()->getChildren())
            n += dynamic_cast<CGamePlayerChat*>(c) != nullptr;
        return n;
    }
    // Holds only the lines still waiting; the one now in a bubble is not among them.
    std::vector<std::string> queuedTexts() const {
        std::vector<std::string> out;
        for (GameTalkMsgItem* i : data()->getDeskChatItems()) out.push_back(i->getContent());
        return out;
    }
};

TEST_F(ChatRecords, NineTextsWhileABubbleShowsKeepTheLastEight) {
    feed(R::R_INPUT_CHAT, R::InputChat(7, "showing"));
    ASSERT_NE(bubbleOf(7), nullptr);
    EXPECT_TRUE(data()->getDeskChatOn());
    for (int i = 0; i < 9; ++i) feed(R::R_INPUT_CHAT, R::InputChat(8, "t" + std::to_string(i)));
    // "showing" went straight to its bubble and takes no place in the queue. Of the nine lines t0
    // to t8 the queue keeps eight, so t0 is dropped.
    EXPECT_EQ(queuedTexts(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}));
    EXPECT_EQ(bubbles(), 1);
    // The first bubble's 3.5 s and fade end it; the next queued line takes its turn.
    lm::TestKit::advance(4.1f);
    ASSERT_NE(bubbleOf(8), nullptr);
    EXPECT_EQ(bubbleOf(8)->getText(), "t1");
    EXPECT_EQ(bubbleOf(7), nullptr);
    // t1 left the queue when its bubble appeared: 8 - 1 = 7.
    EXPECT_EQ(queuedTexts().size(), 7u);
}

TEST_F(ChatRecords, ADepartedSenderIsSkippedAndTheFlagClears) {
    feed(R::R_INPUT_CHAT, R::InputChat(7, "showing"));
    feed(R::R_INPUT_CHAT, R::InputChat(8, "left before its turn"));
    // User 8 leaves while the line is still queued, so the sender is looked up again when its turn
    // comes, not just on arrival.
    feed(R::R_USER_STATUS, R::UserStatus(8, 2, R::STATUS_LEFT));
    lm::TestKit::advance(4.1f);
    EXPECT_EQ(bubbles(), 0);
    EXPECT_TRUE(queuedTexts().empty());
    // If the flag stayed on with no bubble showing, later lines would queue up behind a bubble
    // that never ends.
    EXPECT_FALSE(data()->getDeskChatOn());
    // The next line shows at once.
    feed(R::R_INPUT_CHAT, R::InputChat(7, "again"));
    ASSERT_NE(bubbleOf(7), nullptr);
    EXPECT_EQ(bubbleOf(7)->getText(), "again");
}

TEST_F(ChatRecords, HistoryKeepsTwentyOldestDropped) {
    for (int i = 0; i < 21; ++i) feed(R::R_INPUT_CHAT, R::InputChat(7, "h" + std::to_string(i)));
    const std::vector<GameTalkMsgItem*> h = data()->getRoomChatItems();
    ASSERT_EQ(h.size(), 20u);
    // h0 to h20 are 21 lines, one over the limit, so only h0 is gone.
    EXPECT_EQ(h.front()->getContent(), "h1");
    EXPECT_EQ(h.back()->getContent(), "h20");
    EXPECT_EQ(h.back()->getName(), "u7");
    EXPECT_EQ(h.back()->getType(), GameTalkMsgItem::kText);
}

TEST_F(ChatRecords, IndexesOutsideEmojiAndPhrasesChangeNothing) {
    // 0 and 25 lie just outside the emoji, 1 to 24, and 62 just past the last phrase, 61. All four
    // run on one table, so a trace left by one index also fails those after it.
    for (int32_t index : {0, 25, 62, 77}) {
        feed(R::R_USER_CHAT, R::UserChat(7, 1, index));
        EXPECT_TRUE(data()->getRoomChatItems().empty()) << index;
        EXPECT_EQ(bubbles(), 0) << index;
        EXPECT_EQ(m_layer->getGamePlayerManage()->getChildByTag(CGamePlayerManage::kTagEmojBase + 1), nullptr) << index;
        EXPECT_FALSE(data()->getDeskChatOn()) << index;
    }
}

TEST_F(ChatRecords, PhrasesAndEmojiByTheirSender) {
    // Another's phrase: history and bubble; mine: history only (my pop-up showed it).
    feed(R::R_USER_CHAT, R::UserChat(7, 1, 52));
    ASSERT_NE(bubbleOf(7), nullptr);
    feed(R::R_USER_CHAT, R::UserChat(1, 0, 61));
    EXPECT_EQ(data()->getRoomChatItems().size(), 2u);
    EXPECT_EQ(bubbles(), 1);
    // My own phrase is not queued either, although user 7's bubble is showing when it arrives.
    EXPECT_TRUE(queuedTexts().empty());
    // An emoji: at the sender's seat, never mine, never in the history.
    feed(R::R_USER_CHAT, R::UserChat(8, 2, 24));
    feed(R::R_USER_CHAT, R::UserChat(1, 0, 3));
    auto* e = dynamic_cast<GamePlayerEmoj*>(
        m_layer->getGamePlayerManage()->getChildByTag(CGamePlayerManage::kTagEmojBase + logic()->getViewIdByUserId(8)));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getEmojIndex(), 24);
    EXPECT_EQ(m_layer->getGamePlayerManage()->getChildByTag(CGamePlayerManage::kTagEmojBase + 0), nullptr);
    EXPECT_EQ(data()->getRoomChatItems().size(), 2u);
    // A phrase from a user the table does not know: nothing.
    feed(R::R_USER_CHAT, R::UserChat(99, 5, 53));
    EXPECT_EQ(data()->getRoomChatItems().size(), 2u);
}

// Unlike a phrase of mine, a text of mine gets a bubble when the server's message arrives, and one
// history entry with it.
TEST_F(ChatRecords, MyTextShowsOnlyWhenItComesBack) {
    feed(R::R_INPUT_CHAT, R::InputChat(1, "mine"));
    ASSERT_NE(bubbleOf(1), nullptr);
    EXPECT_EQ(data()->getRoomChatItems().size(), 1u);
}

TEST_F(ChatRecords, VoiceWithTheSettingOffShowsDotsAndPlaysNothing) {
    Settings::getInstance()->setReceiveVoice(false);
    feed(R::R_VOICE_CHAT, R::VoiceChat(7, "data:audio/amr;timestamp:1234,base64,AAAA"));
    CGamePlayerChat* b = bubbleOf(7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getKind(), CGamePlayerChat::kKindVoice);
    EXPECT_TRUE(data()->getRoomChatItems().empty());  // voice never enters the history
    const platform::CallLog& log = platform::JavaSide::instance().log();
    EXPECT_EQ(log.count("recorder.save") + log.count("recorder.play"), 0u);
    // The dots move every 0.25 s; the bubble ends after 5 s and the fade.
    lm::Node* body = b->getChildByTag(81);  // view 1 of six points down
    ASSERT_NE(body, nullptr);
    lm::TestKit::advance(0.26f);
    EXPECT_TRUE(body->getChildByTag(120)->isVisible());
    // At 0.26 s only the first dot shows; the second follows after the next step, at 0.51 s.
    EXPECT_FALSE(body->getChildByTag(121)->isVisible());
    lm::TestKit::advance(0.25f);
    EXPECT_TRUE(body->getChildByTag(121)->isVisible());
    // The clock is now at 0.26 + 0.25 + 4.8 = 5.31 s: past the 5 s but still fading, so the bubble
    // is there. Another 0.3 s makes 5.61 s and it is gone.
    lm::TestKit::advance(4.8f);
    EXPECT_NE(bubbleOf(7), nullptr);
    lm::TestKit::advance(0.3f);
    EXPECT_EQ(bubbleOf(7), nullptr);
    EXPECT_FALSE(data()->getDeskChatOn());
}

TEST_F(ChatRecords, VoiceWithTheSettingOnPlaysOnlyADigitStamp) {
    feed(R::R_VOICE_CHAT, R::VoiceChat(7, "data:audio/amr;timestamp:1234,base64,AAAA"));
    const platform::CallLog& log = platform::JavaSide::instance().log();
    EXPECT_EQ(log.last("recorder.play").args, (std::vector<std::string>{"1234"}));
    // Lets the first voice bubble run out, so that user 8's message shows at once instead of
    // waiting in the queue.
    lm::TestKit::advance(5.6f);
    feed(R::R_VOICE_CHAT, R::VoiceChat(8, "data:audio/amr;timestamp:../x,base64,AAAA"));
    EXPECT_NE(bubbleOf(8), nullptr);
    // The single save and play come from the first message. A stamp with other characters than
    // digits still gets its bubble, but reaches neither call.
    EXPECT_EQ(log.count("recorder.save"), 1u);
    EXPECT_EQ(log.count("recorder.play"), 1u);
}

TEST_F(ChatRecords, ClearingTheDeskEmptiesBothStores) {
    feed(R::R_INPUT_CHAT, R::InputChat(7, "a"));
    // The first line is in a bubble and this one waits, so both stores hold something and the flag
    // is on before the clearing.
    feed(R::R_INPUT_CHAT, R::InputChat(8, "b"));
    logic()->clearDeskData();
    EXPECT_TRUE(data()->getRoomChatItems().empty());
    EXPECT_TRUE(data()->getDeskChatItems().empty());
    EXPECT_FALSE(data()->getDeskChatOn());
}

// byView[v] is the direction expected at view v. Each list has one entry more than there are
// seats, so its last one asks for a view past the table and expects kNone.
struct DirectionCase {
    int seats;
    std::vector<CGamePlayerChat::Direction> byView;
};

TEST(ChatBubbleDirection, ByTheSeatCount) {
    using D = CGamePlayerChat::Direction;
    const D dn = D::kDown, lf = D::kLeft, up = D::kUp, rt = D::kRight, no = D::kNone;
    const std::vector<DirectionCase> cases = {
        {5, {dn, lf, up, up, rt, no}},
        {6, {dn, dn, lf, lf, rt, dn, no}},
        {9, {dn, dn, lf, lf, up, up, rt, rt, dn, no}},
    };
    for (const DirectionCase& c : cases)
        for (size_t v = 0; v < c.byView.size(); ++v)
            EXPECT_EQ(CGamePlayerChat::direction(c.seats, static_cast<int>(v)), c.byView[v])
                << c.seats << " seats, view " << v;
}

TEST(ChatEmojiSound, TwentyToTwentyFourAreSilent) {
    // The emoji number is not the number in the file name: 14 plays file 07 and 4 plays file 14,
    // so the mapping has to be checked by value.
    EXPECT_EQ(GamePlayerEmoj::soundOf(1), "game_face_01.ogg");
    EXPECT_EQ(GamePlayerEmoj::soundOf(14), "game_face_07.ogg");
    EXPECT_EQ(GamePlayerEmoj::soundOf(4), "game_face_14.ogg");
    EXPECT_EQ(GamePlayerEmoj::soundOf(19), "game_face_12.ogg");
    // 20 and 24 are the ends of the silent range; 0 and 25 are no emoji at all and must be handled
    // without a sound too.
    for (int i : {0, 20, 24, 25}) EXPECT_EQ(GamePlayerEmoj::soundOf(i), "") << i;
}

}  // namespace
