#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "features/chat/GamePlayerEmoj.h"
#include "features/chat/GameTalkChatLayer.h"
#include "features/chat/GameTalkMsgItem.h"
#include "features/chat/GameVoiceLayer.h"
#include "lm/TableView.h"
#include "platform/JavaSide.h"
#include "utils/ComToastText.h"

// The chat pop-up driven by touches as a person's finger would: the hold to talk through the
// voice overlay on the manual clock, the grid, the tabs, a scroll and a tap outside.
namespace {

class ChatTouches : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        platform::JavaSide::instance().reset();
        login(6, {{0, 1}, {1, 7}});
        R::ChatConfig cc;
        cc.leastGold = {{0, 0, 0}};
        feed(R::R_ROOM_CONFIG, R::RoomOtherConfig(cc));
        logic()->clearSentRequests();
    }
    GameTalkChatLayer* open() {
        m_layer->displayTalkChatView();
        return popup();
    }
    GameTalkChatLayer* popup() const { return dynamic_cast<GameTalkChatLayer*>(m_layer->getTalkChatLayer()); }
    static lm::Vec2 middleOf(const lm::Node* n) {
        const lm::Rect r = lm::TestKit::worldBox(n);
        return lm::Vec2(r.getMidX(), r.getMidY());
    }
    lm::Vec2 talkButton() { return middleOf(lm::TestKit::findByTag(popup(), GameTalkChatLayer::kTagTalk)); }
    // A button in the pop-up's list: its menu carries the same tag.
    lm::Node* listButton(int tag) const {
        lm::Node* list = lm::TestKit::findByTag(popup(), GameTalkChatLayer::kTagList);
        lm::Node* n = list ? lm::TestKit::findByTag(list, tag) : nullptr;
        return n && n->getChildByTag(tag) ? n->getChildByTag(tag) : n;
    }
    std::string toastText() const { return lm::TestKit::textOf(m_scene->getChildByTag(ComToastText::kTag)); }
    static int32_t int32At(const std::vector<uint8_t>& d, size_t at) {
        return static_cast<int32_t>(d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24);
    }
    static std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
    // Every text the node and its children show.
    static std::string textsOf(const lm::Node* n) {
        std::string out = n->getDisplayedText() + "|";
        for (const lm::Node* c : n->getChildren()) out += textsOf(c);
        return out;
    }
};

// Holds of the talk button through the real touch path: what goes out, what the overlay shows,
// what the release adds, and that the volumes come back each time.
TEST_F(ChatTouches, HoldsThroughTheVoiceOverlay) {
    struct Case {
        const char* name;
        double held;
        bool stopOk;
        bool emptyClip;
        size_t sends;
        bool limit;         // the overlay shows the time limit before the release
        const char* toast;  // key of the toast after the release, "" none
    };
    const Case cases[] = {
        {"short", 0.3, true, false, 0, false, ""},
        {"two seconds", 2.0, true, false, 1, false, ""},
        {"six seconds", 6.0, true, false, 1, true, ""},
        {"stop failure", 2.0, false, false, 0, false, "chat_input_tips5"},
        {"empty clip", 2.0, true, true, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Recorder::Script& script = platform::JavaSide::instance().recorder().script();
        script.stopOk = c.stopOk;
        script.emptyClip = c.emptyClip;
        Audio::getInstance()->setMusicVolume(0.8f);
        Audio::getInstance()->setEffectsVolume(0.4f);
        logic()->clearSentRequests();
        ASSERT_NE(open(), nullptr);
        const lm::Vec2 at = talkButton();
        ASSERT_TRUE(lm::TestKit::touchBegan(at));
        lm::TestKit::advance(c.held);
        GameVoiceLayer* overlay = popup()->getGameVoiceLayer();
        EXPECT_EQ(overlay != nullptr, c.held > VoiceHold::kStartDelay);
        if (overlay) {
            EXPECT_EQ(
                overlay->getChildByTag(GameVoiceLayer::kTagBg)->getChildByTag(GameVoiceLayer::kTagLimit) != nullptr,
                c.limit);
            // The time limit already sent the clip; the finger is still down.
            if (c.limit) {
                EXPECT_EQ(sent(4021), 1u);
            }
        }
        lm::TestKit::touchEnded(at);
        EXPECT_EQ(sent(4021), c.sends);
        EXPECT_EQ(popup()->getGameVoiceLayer(), nullptr);
        EXPECT_FALSE(platform::JavaSide::instance().recorder().isRecording());
        EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 0.8f);
        EXPECT_FLOAT_EQ(Audio::getInstance()->getEffectVolume(), 0.4f);
        EXPECT_EQ(toastText(), *c.toast ? text(c.toast) : "");
        if (c.sends) {
            const TableRequest& r = logic()->getSentRequests().back();
            ASSERT_GT(r.data.size(), 49u);
            EXPECT_EQ(int32At(r.data, 45), 1) << "the sender";
            const std::string clip(r.data.begin() + 49, r.data.end());
            EXPECT_EQ(clip.find("data:audio/amr;timestamp:"), 0u);
        }
        popup()->dismiss();
        m_scene->removeChildByTag(ComToastText::kTag, true);
        lm::TestKit::advance(0.5);
    }
}

// The overlay swallows touches: a tap on the table behind it while recording reaches nothing.
TEST_F(ChatTouches, TheOverlaySwallowsTouches) {
    ASSERT_NE(open(), nullptr);
    const lm::Vec2 at = talkButton();
    ASSERT_TRUE(lm::TestKit::touchBegan(at, 0));
    lm::TestKit::advance(1.0);
    ASSERT_NE(popup()->getGameVoiceLayer(), nullptr);
    // A second finger far outside the panel would close the pop-up; the overlay takes it.
    EXPECT_TRUE(lm::TestKit::tap(lm::Vec2(700, 400), 1));
    EXPECT_NE(popup(), nullptr);
    lm::TestKit::touchEnded(at, 0);
    EXPECT_EQ(sent(4021), 1u);
}

// A tap on an emoji of the grid: my seat shows it at once, 4009 carries its index, the pop-up
// closes; the phrase tab's first phrase likewise, as a text bubble at my seat.
TEST_F(ChatTouches, GridAndPhraseTapsSendTheirIndex) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(listButton(3)));
    ASSERT_EQ(sent(4009), 1u);
    EXPECT_EQ(int32At(logic()->getSentRequests().back().data, 45), 3);
    EXPECT_EQ(popup(), nullptr);
    auto* emoji = dynamic_cast<GamePlayerEmoj*>(
        m_layer->getGamePlayerManage()->getChildByTag(CGamePlayerManage::kTagEmojBase + logic()->getViewIdByUserId(1)));
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->getEmojIndex(), 3);

    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(lm::TestKit::findByTag(popup(), GameTalkChatLayer::kTagPhraseTab)));
    EXPECT_EQ(popup()->getCurrentTab(), GameTalkChatLayer::kTabPhrase);
    ASSERT_TRUE(lm::TestKit::tapNode(listButton(52)));
    ASSERT_EQ(sent(4009), 2u);
    EXPECT_EQ(int32At(logic()->getSentRequests().back().data, 45), 52);
    EXPECT_EQ(popup(), nullptr);
}

// A vertical move over 50 points is a scroll: the emoji under the finger is not sent and the
// tab under the release does not change; a tap outside the panel closes the pop-up.
TEST_F(ChatTouches, AScrollPressesNothingAndATapOutsideCloses) {
    ASSERT_NE(open(), nullptr);
    const lm::Vec2 on = middleOf(listButton(3));
    ASSERT_TRUE(lm::TestKit::touchBegan(on));
    lm::TestKit::touchMoved(lm::Vec2(on.x, on.y + 30));
    lm::TestKit::touchMoved(lm::Vec2(on.x, on.y + 60));
    lm::TestKit::touchEnded(lm::Vec2(on.x, on.y + 60));
    EXPECT_EQ(sent(4009), 0u);
    ASSERT_NE(popup(), nullptr);
    const lm::Vec2 tab = middleOf(lm::TestKit::findByTag(popup(), GameTalkChatLayer::kTagPhraseTab));
    ASSERT_TRUE(lm::TestKit::touchBegan(lm::Vec2(tab.x, tab.y - 70)));
    lm::TestKit::touchMoved(tab);
    lm::TestKit::touchEnded(tab);
    EXPECT_EQ(popup()->getCurrentTab(), GameTalkChatLayer::kTabEmoji);
    ASSERT_TRUE(lm::TestKit::tap(lm::Vec2(700, 400)));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sent(4009), 0u);
}

// The 21st history line while the history tab shows: the first line drops, the list shows the
// lines from the second, and every line it shows is one the pop-up holds.
TEST_F(ChatTouches, TheTwentyFirstLineReloadsTheOpenHistory) {
    for (int i = 0; i < 20; ++i) feed(R::R_INPUT_CHAT, R::InputChat(7, "line" + std::to_string(i) + "x"));
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(lm::TestKit::findByTag(popup(), GameTalkChatLayer::kTagHistoryTab)));
    ASSERT_EQ(popup()->getCurrentTab(), GameTalkChatLayer::kTabHistory);
    lm::Node* list = lm::TestKit::findByTag(popup(), GameTalkChatLayer::kTagList);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(textsOf(list).find("|line0x|"), std::string::npos);
    feed(R::R_INPUT_CHAT, R::InputChat(7, "line20x"));
    ASSERT_EQ(popup()->getHistoryItems().size(), 20u);
    EXPECT_EQ(popup()->getHistoryItems().front()->getContent(), "line1x");
    const std::string shown = textsOf(list);
    EXPECT_EQ(shown.find("|line0x|"), std::string::npos);
    EXPECT_NE(shown.find("|line1x|"), std::string::npos);
    // Released lines are never drawn again: scrolling the list rebuilds cells from the copy.
    lm::TestKit::advance(0.5);
    EXPECT_EQ(dynamic_cast<lm::TableView*>(list)->getNumberOfCells(), 20);
}

}  // namespace
