/*
 * Works the chat panel by taps, typed text and drags, and judges it by the 322 (emoji) and 323
 * (text) requests it sends, its toasts and whether it is still open. Each open() builds a new
 * layer, signs in and empties the request list, so lastSent() sees only what the panel sent.
 * Sending closes the panel, which is why tests with several sends open it again between them. The
 * last test goes the other way and feeds 323 records in, to check how the history is laid out.
 */
#include <string>
#include <vector>

#include "HallChatFixture.h"
#include "lm/EditBox.h"
#include "utils/TableText.h"

namespace {

class WrcChatPanel : public HallChatFixture {
protected:
    // Signed in with 50,000 gold and the configuration, the panel open.
    void open(const Config* config) {
        newLayer();
        login();
        // A null config leaves the session as it is before any 304 has arrived.
        if (config) feed(304, loginConfig(*config));
        m_layer->displayChatLayer();
        ASSERT_NE(panel(), nullptr);
        logic()->clearSentRequests();
    }
    // A button's item (its menu carries the same tag).
    lm::Node* button(int tag) const {
        lm::Node* n = lm::TestKit::findByTag(panel(), tag);
        // A node without such a child is returned itself, and null stays null.
        return n && n->getChildByTag(tag) ? n->getChildByTag(tag) : n;
    }
    const TableRequest* lastSent(uint32_t command) const {
        // The loop doesn't stop at a match, so the latest request of that command wins. The
        // pointer goes into the session's own list and is good only until that list changes.
        const TableRequest* found = nullptr;
        for (const TableRequest& r : logic()->getSentRequests())
            if (r.command == command) found = &r;
        return found;
    }
    // The text of a 323 as its layout has it: 64 bytes from 45, zero-ended.
    static std::string sentText(const TableRequest& r) {
        // The length is capped at 64, so a text that fills its field without a zero isn't read
        // beyond it. The request must hold at least 45 + 64 = 109 bytes.
        const char* at = reinterpret_cast<const char*>(r.data.data()) + 45;
        return std::string(at, strnlen(at, 64));
    }
};

TEST_F(WrcChatPanel, TheGateOfEachKindBySwitchAndGold) {
    struct Case {
        const char* name;
        bool emoji;  // else text
        bool configured;
        uint8_t open;
        int32_t least;
        bool sent;
        const char* toastKey;  // "" none; the gold one is filled with the least gold
    };
    // The switch has to be exactly 1, since 2 counts as off, and the gold of 50000 must be at
    // least the least amount: 50000 passes, 50001 doesn't. A missing configuration acts like a
    // closed switch. With the send button, closed text gives a different toast from closed emoji.
    const std::vector<Case> all = {
        {"emoji, gold below", true, true, 1, 50001, false, "chat_gold_lack_tips"},
        {"emoji, gold equal", true, true, 1, 50000, true, ""},
        {"emoji, gold above", true, true, 1, 49999, true, ""},
        {"emoji, a negative least", true, true, 1, -5, true, ""},
        {"emoji off", true, true, 0, 0, false, "chat_not_open"},
        {"emoji switch 2 is off", true, true, 2, 0, false, "chat_not_open"},
        {"emoji before 304", true, false, 0, 0, false, "chat_not_open"},
        {"text, gold below", false, true, 1, 50001, false, "chat_gold_lack_tips"},
        {"text, gold equal", false, true, 1, 50000, true, ""},
        {"text, gold above", false, true, 1, 1000, true, ""},
        {"text off", false, true, 0, 0, false, "chat_time_wait"},
        {"text before 304", false, false, 0, 0, false, "chat_time_wait"},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        Config config;
        config.emojiOpen = config.textOpen = c.open;
        config.emojiGold = config.textGold = c.least;
        open(c.configured ? &config : nullptr);
        if (c.emoji) {
            // The panel opens on text; the toggle brings up the emojis, display type 0, before one
            // can be tapped.
            ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagToggle)));
            ASSERT_EQ(panel()->getChatDisplayType(), 0);
            ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagEmoji + 7)));
            EXPECT_EQ(panel(), nullptr) << "an emoji closes the panel at once";
        } else {
            panel()->getEditBox()->setText("hello");
            ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagSend)));
            EXPECT_EQ(panel()->getEditBox()->getText(), "") << "emptied in every case";
            // The two steps bracket the delay: still open after 0.05 s, gone after 0.15 s in all.
            lm::TestKit::advance(0.05);
            EXPECT_NE(panel(), nullptr);
            lm::TestKit::advance(0.1);
            EXPECT_EQ(panel(), nullptr) << "closed 0.1 s after";
        }
        EXPECT_TRUE(m_layer->getLayerStack().empty());
        const TableRequest* r = lastSent(c.emoji ? 322 : 323);
        EXPECT_EQ(r != nullptr, c.sent);
        if (r && c.emoji) EXPECT_EQ(int32At(r->data, 45), 7);
        if (r && !c.emoji) EXPECT_EQ(sentText(*r), "hello");
        std::string want = *c.toastKey ? text(c.toastKey) : "";
        // The toast text has a place for a number, so the expected string is filled with the same
        // least gold, here 50001.
        if (std::string(c.toastKey) == "chat_gold_lack_tips") want = TableText::fillNumbers(want, {c.least});
        EXPECT_EQ(toastText(), want);
        // Without this wait the toast of one case could still be up when the next case expects
        // none.
        lm::TestKit::advance(4);  // the toast goes
    }
}

TEST_F(WrcChatPanel, TheReturnKeySendsAndSaysNotOpenWhenTextIsOff) {
    Config off;
    off.textOpen = 0;
    open(&off);
    // The return key takes another path than the send button: with text closed it says
    // "chat_not_open", where the button says "chat_time_wait".
    panel()->getEditBox()->simulateInput("hi", true);
    EXPECT_EQ(toastText(), text("chat_not_open"));
    EXPECT_EQ(lastSent(323), nullptr);
    Config on;
    open(&on);
    panel()->getEditBox()->simulateInput("hi", true);
    ASSERT_NE(lastSent(323), nullptr);
    EXPECT_EQ(sentText(*lastSent(323)), "hi");
    // Opened anew, because the send before closes the panel; the box is empty again too.
    open(&on);
    ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagSend)));
    EXPECT_NE(panel(), nullptr) << "an empty box does nothing";
    EXPECT_EQ(lastSent(323), nullptr);
}

TEST_F(WrcChatPanel, TextsAreCutToTwentyOneCharactersAndSixtyThreeBytes) {
    Config on;
    open(&on);
    // The box itself takes 40, so the cut to 21 has to happen on sending: 30 letters go in and 21
    // come out.
    EXPECT_EQ(panel()->getEditBox()->getMaxLength(), 40);
    panel()->getEditBox()->setText(std::string(30, 'a'));
    ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagSend)));
    ASSERT_NE(lastSent(323), nullptr);
    EXPECT_EQ(sentText(*lastSent(323)), std::string(21, 'a'));

    open(&on);
    std::string wide;
    // Each of these characters takes four bytes in UTF-8, so 21 of them make 84 and the byte limit
    // applies before the character limit. At most 15 fit, 60 bytes; filling up to 63 would split
    // the sixteenth.
    for (int i = 0; i < 21; ++i) wide += "\xF0\x9F\x98\x80";
    panel()->getEditBox()->setText(wide);
    ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagSend)));
    const TableRequest* r = lastSent(323);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->data.size(), 45u + 64u);
    const std::string sent = sentText(*r);
    EXPECT_LE(sent.size(), 63u);
    EXPECT_EQ(sent.size() % 4, 0u) << "whole characters only";
    EXPECT_EQ(sent, wide.substr(0, sent.size()));
    EXPECT_EQ(r->data[45 + sent.size()], 0) << "a zero ends it";
}

TEST_F(WrcChatPanel, ADragOverFiftyPointsPressesNothingAndATouchOutsideCloses) {
    Config on;
    open(&on);
    panel()->getEditBox()->setText("hello");
    const lm::Rect box = lm::TestKit::worldBox(button(WrcChatLayer::kTagSend));
    const lm::Vec2 at(box.getMidX(), box.getMidY());
    ASSERT_TRUE(lm::TestKit::touchBegan(at));
    // The finger moves 60 points away and comes back, so it lifts on the button again. Only the
    // distance travelled can cancel the press, not the place where it ends.
    lm::TestKit::touchMoved(lm::Vec2(at.x, at.y + 60));
    lm::TestKit::touchMoved(at);
    lm::TestKit::touchEnded(at);
    EXPECT_EQ(lastSent(323), nullptr) << "the drag pressed nothing";
    EXPECT_NE(panel(), nullptr);
    ASSERT_TRUE(lm::TestKit::tapNode(button(WrcChatLayer::kTagSend)));
    EXPECT_NE(lastSent(323), nullptr) << "a tap after it presses";

    open(&on);
    lm::TestKit::tap(lm::Vec2(700, 300));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(m_layer->getLayerStack().empty());
    open(&on);
    lm::TestKit::tap(lm::Vec2(200, 200));
    EXPECT_NE(panel(), nullptr) << "inside it stays";
}

TEST_F(WrcChatPanel, TheHistoryListsMineRightOthersLeftNewestLowest) {
    UserData::getInstance()->setId(kMe);
    open(nullptr);
    // Odd numbers are mine and even ones are from ann. Of l0 to l24 the store keeps the last 20,
    // so l5 is the oldest left.
    for (int i = 0; i < 25; ++i)
        feed(323, R::InputChat(i % 2 ? kMe : 5, i % 2 ? "me" : "ann", "l" + std::to_string(i)));
    lm::Node* history = historyContainer();
    ASSERT_NE(history, nullptr);
    // Each line: its bubble (tag 0), name and time labels.
    std::vector<lm::Node*> bubbles;
    // A bubble has exactly one child, its text, which tells it apart from the name and time labels
    // beside it.
    for (lm::Node* n : history->getChildren())
        if (n->getChildren().size() == 1) bubbles.push_back(n);
    ASSERT_EQ(bubbles.size(), 20u) << "the store holds 20";
    EXPECT_EQ(lm::TestKit::textOf(bubbles[0]->getChildren()[0]), "l24") << "the newest first, lowest";
    EXPECT_FLOAT_EQ(bubbles[0]->getPositionY(), 0);
    EXPECT_EQ(bubbles[0]->getAnchorPoint(), lm::Vec2(0, 0)) << "another's line on the left";
    EXPECT_FLOAT_EQ(bubbles[0]->getPositionX(), 10);
    EXPECT_EQ(bubbles[1]->getAnchorPoint(), lm::Vec2(1, 0)) << "mine on the right";
    // The anchor is the bubble's right edge, so 388 keeps a 10 point margin in a width of 398,
    // matching the 10 on the left.
    EXPECT_FLOAT_EQ(bubbles[1]->getPositionX(), 398 - 10);
    EXPECT_GT(bubbles[1]->getPositionY(), bubbles[0]->getPositionY());
    EXPECT_EQ(lm::TestKit::textOf(bubbles[19]->getChildren()[0]), "l5");
}

}  // namespace
