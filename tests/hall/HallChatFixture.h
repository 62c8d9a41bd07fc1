/*
 * Prepares a hall for chat tests and gives them two kinds of help: building and reading the bytes
 * of messages, and finding what the chat shows. loginConfig turns a Config into a reply body,
 * which the test itself must feed to the hall. The lookups walk from the layer down to the desk
 * bubbles, the toast or the history view, while historyLine reads the chat data behind them.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "HallFixture.h"
#include "core/Settings.h"
#include "hall/components/WrcChatAction.h"
#include "hall/popups/WrcChatLayer.h"
#include "hall/popups/WrcChatPop.h"
#include "lm/FrameCache.h"
#include "lm/ScrollView.h"
#include "platform/JavaSide.h"
#include "utils/ChatLog.h"
#include "utils/ComToastText.h"
#include "utils/TableText.h"

// The hall fixture with the chat's frames, a fixed clock for the lines' times, and the
// hall's login configuration written from its layout.
class HallChatFixture : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("chatEmojiRes.plist"));
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("game_chat.plist"));
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("game_play_1.plist"));
        ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile("WrcHistory.plist"));
        // Every part is below ten, so a time written without leading zeros differs from 09:05:03.
        ChatLog::setClock([](int& h, int& m, int& s) {
            h = 9;
            m = 5;
            s = 3;
        });
        Settings::getInstance()->setReceiveVoice(true);
        platform::JavaSide::instance().log().clear();
    }
    void TearDown() override {
        // The clock is set on ChatLog itself, not on this fixture, so it would otherwise stay
        // fixed for later tests in the process.
        ChatLog::setClock(nullptr);
        HallFixture::TearDown();
    }

    struct Config {
        uint8_t emojiOpen = 1, textOpen = 1, voiceOpen = 1;
        int32_t emojiGold = 0, textGold = 0, voiceGold = 0;
        int32_t hongBaoOff = 0, hongBaoGold = 10000, hongBaoLeast = 0;
    };
    // 304, 125 bytes: the switches at 0..2, the least gold at 5, 9, 13, the red packet at 105, 109, 113.
    static Bytes loginConfig(const Config& c) {
        // Bytes that no field covers stay 0. The last field takes 113 to 116, well inside the 125.
        Bytes b(125, 0);
        b[0] = c.emojiOpen;
        b[1] = c.textOpen;
        b[2] = c.voiceOpen;
        put(b, 5, c.emojiGold);
        put(b, 9, c.textGold);
        put(b, 13, c.voiceGold);
        put(b, 105, c.hongBaoOff);
        put(b, 109, c.hongBaoGold);
        put(b, 113, c.hongBaoLeast);
        return b;
    }
    static void put(Bytes& b, size_t at, int32_t v) {
        // Lowest byte first: 10000 is 0x2710 and is stored as 10 27 00 00 in hex. The unsigned
        // cast keeps the shift well defined for negative values. The caller must leave four bytes
        // from `at`.
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
    }
    static int32_t int32At(const Bytes& b, size_t at) {
        uint32_t u = 0;
        // The reverse of put, but at() throws when the message is too short, so a test fails there
        // instead of reading past the end.
        for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(b.at(at + k)) << (8 * k);
        return static_cast<int32_t>(u);
    }

    WrcChatLayer* panel() const { return m_layer->getChatLayer(); }
    WrcChatPop* pop() const { return m_layer->getChatPop(); }
    std::vector<WrcChatAction*> bubbles() const {
        std::vector<WrcChatAction*> out;
        for (lm::Node* n : pop()->getChildren())
            if (auto* b = dynamic_cast<WrcChatAction*>(n)) out.push_back(b);
        return out;
    }
    // What the one desk bubble shows: its label's text.
    std::string bubbleText() const {
        const std::vector<WrcChatAction*> all = bubbles();
        // With none or several bubbles the count itself is returned, so a failed comparison shows
        // how many there were.
        if (all.size() != 1) return "<" + std::to_string(all.size()) + " bubbles>";
        lm::Node* label = lm::TestKit::findByTag(all[0], WrcChatAction::kTagLabel);
        return label ? lm::TestKit::textOf(label) : "";
    }
    std::string toastText() const { return lm::TestKit::textOf(m_scene->getChildByTag(ComToastText::kTag)); }
    // The bubbles and labels the history view holds, in the order built (newest first).
    lm::Node* historyContainer() const {
        // A closed panel, a missing child or a view of another type ends in null.
        lm::Node* p = panel() ? panel()->getChildByTag(WrcChatLayer::kTagPanel) : nullptr;
        auto* view = p ? dynamic_cast<lm::ScrollView*>(p->getChildByTag(WrcChatLayer::kTagHistory)) : nullptr;
        return view ? view->getContainer() : nullptr;
    }
    const WrcChatMsgItem* historyLine(size_t fromOldest) const {
        // Index 0 is the oldest line, the opposite of the order in historyContainer. Past the end
        // gives null.
        const std::vector<WrcChatMsgItem*> lines = logic()->getWrcChatDataPtr()->getRoomChatItems();
        return fromOldest < lines.size() ? lines[fromOldest] : nullptr;
    }
};
