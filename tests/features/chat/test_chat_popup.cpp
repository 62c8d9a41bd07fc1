/*
 * Drives the chat pop-up on a logged-in table and checks what leaves it. A fed room config sets
 * which kinds of chat are allowed and the gold each needs; the tests then open the pop-up, type,
 * hold or press back, and read the sent table requests, the recorder and the music volume. Delays
 * and fades pass only when a test advances the clock, so a check on a timed step has to come after
 * the matching advance. The music volume belongs to the Audio singleton and SetUp does not reset
 * it, so tests that compare it set it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableLogicFixture.h"
#include "core/Audio.h"
#include "features/chat/GameTalkChatLayer.h"
#include "features/chat/GameTalkMsgItem.h"
#include "features/chat/GameVoiceLayer.h"
#include "features/chat/VoiceHold.h"
#include "lm/EditBox.h"
#include "platform/JavaSide.h"

// The chat pop-up's gates and the hold to talk on the manual clock.
namespace {

class ChatPopup : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        // Also undoes a scripted recorder failure left by an earlier test, such as startOk =
        // false.
        platform::JavaSide::instance().reset();
        login(6, {{0, 1}, {1, 7}});
    }
    void config(const R::ChatConfig& c) { feed(R::R_ROOM_CONFIG, R::RoomOtherConfig(c)); }
    // Takes the layer's own way of showing the pop-up; the cast gives null when none is up, so
    // callers assert on the result.
    GameTalkChatLayer* open() {
        m_layer->displayTalkChatView();
        return dynamic_cast<GameTalkChatLayer*>(m_layer->getTalkChatLayer());
    }
};

TEST_F(ChatPopup, GateTableByKindSwitchAndGold) {
    // Before 3007 every kind is off.
    for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(GameTalkChatLayer::gate(kind).pass) << kind;
    const int64_t gold = logic()->getMyGameInfo().gold;  // 50,000 from the login
    struct Case {
        int kind;
        uint8_t allowed;
        int64_t least;
        bool pass;
    };
    // The gold limit is inclusive: with 50,000 gold, a least of 49,999 or 50,000 passes and 50,001
    // does not. Only an allowed value of 1 opens a kind; 0 and 2 stay shut even with a least of 0.
    const Case cases[] = {{0, 1, gold - 1, true}, {0, 1, gold, true},     {0, 1, gold + 1, false}, {0, 0, 0, false},
                          {1, 1, gold, true},     {1, 2, 0, false},       {1, 1, gold + 1, false}, {2, 1, gold, true},
                          {2, 0, 0, false},       {2, 1, gold + 1, false}};
    for (const Case& c : cases) {
        R::ChatConfig cc;
        cc.allowed = {{0, 0, 0}};
        // The other kinds stay off, so a gate reading the wrong slot would fail the rows that
        // expect a pass.
        cc.allowed[c.kind] = c.allowed;
        cc.leastGold[c.kind] = static_cast<int32_t>(c.least);
        config(cc);
        EXPECT_EQ(GameTalkChatLayer::gate(c.kind).pass, c.pass) << c.kind << " " << int(c.allowed) << " " << c.least;
    }
}

TEST_F(ChatPopup, HoldSendsOnceAndRestoresTheVolumes) {
    lm::Node* owner = lm::Node::create();
    m_layer->addChild(owner);
    int sends = 0, startFails = 0;
    // The second callback counts failed starts and the third finished recordings. The first and
    // last are null, so the hold has to work without them.
    VoiceHold hold(owner, {nullptr, [&] { ++startFails; }, [&](const std::string&) { ++sends; }, nullptr});
    Audio::getInstance()->setMusicVolume(0.7f);
    hold.press();
    lm::TestKit::advance(0.3f);
    hold.release();  // before 0.35 s: nothing records
    EXPECT_FALSE(hold.isRecording());
    EXPECT_EQ(sends, 0);
    hold.press();
    lm::TestKit::advance(2.0f);
    EXPECT_TRUE(hold.isRecording());
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.f);
    hold.release();
    EXPECT_EQ(sends, 1);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.7f);
    // A release without a new press must not send the same recording again.
    hold.release();
    EXPECT_EQ(sends, 1);
    // Left mid-recording: stopped, nothing sent, volumes back.
    hold.press();
    // Past the 0.35 s wait, so the recorder is running when the hold is abandoned.
    lm::TestKit::advance(0.5f);
    hold.abandon();
    EXPECT_EQ(sends, 1);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.7f);
    // With the recorder refusing to start, the hold has to report it once through the second
    // callback.
    platform::JavaSide::instance().recorder().script().startOk = false;
    hold.press();
    lm::TestKit::advance(0.5f);
    EXPECT_EQ(startFails, 1);
}

TEST_F(ChatPopup, OpensOnTheEmojiTabWithTheHistoryCopy) {
    feed(R::R_INPUT_CHAT, R::InputChat(7, "hi"));
    GameTalkChatLayer* chat = open();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getCurrentTab(), GameTalkChatLayer::kTabEmoji);
    EXPECT_EQ(chat->getHistoryItems().size(), 1u);
    for (int i = 0; i < 21; ++i) feed(R::R_INPUT_CHAT, R::InputChat(7, "h" + std::to_string(i)));
    EXPECT_EQ(chat->getHistoryItems().size(), 20u);
    // "hi" and h0 to h20 make 22 lines; the limit of 20 drops the two oldest, "hi" and h0. The
    // pop-up is open meanwhile, so its own list must be trimmed too.
    EXPECT_EQ(chat->getHistoryItems().front()->getContent(), "h1");
}

}  // namespace

namespace {

// The text goes out cut to 21 characters, and the 64-byte field of 4020 never ends inside one.
TEST_F(ChatPopup, TheTextIsCutToWholeCharacters) {
    R::ChatConfig cc;
    cc.leastGold = {{0, 0, 0}};
    config(cc);
    std::string emoji;
    for (int i = 0; i < 21; ++i) emoji += "\xF0\x9F\x98\x80";
    struct Case {
        std::string typed;
        std::string sent;
    };
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "\xF0\x9F\x98\x80";
    // Each emoji is 4 bytes in UTF-8. Cut to 21 characters the text is still 84 bytes, and 64 / 4
    // = 16 of them fit the field. The 30 letters stop at 21 characters, far below the byte limit.
    const Case cases[] = {{std::string(30, 'a'), std::string(21, 'a')}, {emoji, sixteen}};
    for (const Case& c : cases) {
        // Leaves only this round's requests, so the count of one below holds for the second case
        // as well.
        logic()->clearSentRequests();
        GameTalkChatLayer* popup = open();
        ASSERT_NE(popup, nullptr);
        auto* box = dynamic_cast<lm::EditBox*>(lm::TestKit::findByTag(popup, GameTalkChatLayer::kTagEdit));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->simulateInput(c.typed, true));
        ASSERT_EQ(sent(4020), 1u);
        const TableRequest& r = logic()->getSentRequests().back();
        ASSERT_EQ(r.data.size(), 45u + 64u);
        const std::string field(r.data.begin() + 45, r.data.end());
        // Sixteen emoji fill all 64 bytes and leave no terminator; find then returns npos and
        // substr takes the whole field.
        EXPECT_EQ(field.substr(0, field.find('\0')), c.sent);
        lm::TestKit::advance(0.5f);
    }
}

}  // namespace

namespace {

// The back key while the hold records: the pop-up leaves, the recorder stops, nothing goes
// out and the volumes come back, as the real key path takes it.
TEST_F(ChatPopup, TheBackKeyMidRecordingRestoresTheVolumes) {
    R::ChatConfig cc;
    cc.leastGold = {{0, 0, 0}};
    config(cc);
    Audio::getInstance()->setMusicVolume(0.6f);
    GameTalkChatLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    lm::Node* talk = lm::TestKit::findByTag(popup, GameTalkChatLayer::kTagTalk);
    ASSERT_NE(talk, nullptr);
    const lm::Rect box = lm::TestKit::worldBox(talk);
    // The touch goes to the middle of the button's box in world coordinates, so it passes through
    // touch dispatch instead of calling the hold directly.
    const lm::Vec2 at(box.getMidX(), box.getMidY());
    logic()->clearSentRequests();
    ASSERT_TRUE(lm::TestKit::touchBegan(at));
    lm::TestKit::advance(1.0f);
    ASSERT_TRUE(platform::JavaSide::instance().recorder().isRecording());
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.f);
    ASSERT_TRUE(lm::TestKit::pressBack());
    lm::TestKit::advance(0.1f);
    EXPECT_EQ(m_layer->getTalkChatLayer(), nullptr);
    EXPECT_FALSE(platform::JavaSide::instance().recorder().isRecording());
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.6f);
    // A volume different from the restored 0.6 shows whether the late touch end restores a second
    // time: it would put 0.6 back over 0.3.
    Audio::getInstance()->setMusicVolume(0.3f);
    lm::TestKit::touchEnded(at);
    EXPECT_EQ(sent(4021), 0u);
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.3f) << "restored once";
}

}  // namespace
