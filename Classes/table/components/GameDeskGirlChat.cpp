/*
 * Rebuilds the bubble for each text, sizes it to the wrapped label and restarts the closing timer,
 * so that outside long-time mode a new text gets its full time.
 */
#include "table/components/GameDeskGirlChat.h"

#include <algorithm>

#include "lm/Label.h"
#include "lm/Sprite.h"
#include "utils/MyGuiUtils.h"

GameDeskGirlChat* GameDeskGirlChat::create() {
    auto* g = new GameDeskGirlChat();
    if (!g->init()) {
        delete g;
        return nullptr;
    }
    g->autorelease();
    return g;
}

bool GameDeskGirlChat::init() { return true; }

void GameDeskGirlChat::setChatCountent(const std::string& text) {
    removeAllChildren();
    lm::Label* label =
        lm::Label::create(text, "Arial", 16, lm::Size(180, 0), lm::TextHAlign::Left, lm::TextVAlign::Top);
    const lm::Size ts = label->getContentSize();
    lm::Sprite* bg = MyGuiUtils::spriteOr("game_play_talk_bg3a.png", lm::Size(200, 40));
    bg->setAnchorPoint(lm::Vec2(0, 0));
    // Stretches the background to the text plus 8 above and below, but never under its own height:
    // with a picture 40 high, text 48 high gives 64 / 40 = 1.6. The inner max keeps a zero height
    // out of the division.
    bg->setScaleY(std::max(1.f, (ts.height + 16) / std::max(1.f, bg->getContentSize().height)));
    addChild(bg, 0, kTagBg);
    lm::Sprite* tail = MyGuiUtils::spriteOr("game_play_talk_bg3c.png", lm::Size(14, 12));
    tail->setAnchorPoint(lm::Vec2(0.5f, 1));
    tail->setPosition(20, 1);
    addChild(tail, 1, kTagTail);
    label->setAnchorPoint(lm::Vec2(0, 1));
    label->setPosition(10, ts.height + 8);
    addChild(label, 2, kTagText);
    setContentSize(lm::Size(bg->getContentSize().width, ts.height + 16));
    unschedule("girl_chat_close");
    if (!m_longTime) scheduleOnce([this](float) { dismiss(); }, kShortSeconds, "girl_chat_close");
}

// Switching on cancels a pending close; switching off starts no timer until the next text is set.
void GameDeskGirlChat::setLongTimeMode(bool on) {
    m_longTime = on;
    if (on) unschedule("girl_chat_close");
}

void GameDeskGirlChat::dismiss() { removeFromParent(); }
