/*
 * Builds the round's closing pictures from the result record: either the big winner with head,
 * name and amount, or a banner naming the winning side. Both displays clear the node first and end
 * with a timer that clears it again. The banner picks one area from the outcomes, and the area and
 * its configured kind choose the pictures. Overloads without arguments take the records from the
 * game logic and do nothing when there is no instance.
 */
#include "hall/components/WrcGameWin.h"

#include <cstdio>

#include "core/Audio.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameConfig.h"
#include "hall/wire/WrcRoundResult.h"
#include "lm/Actions.h"
#include "lm/AtlasLabel.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/HeadPicture.h"

namespace {
// Returns null when the frame is missing, and then nothing is added. Callers that go on to scale
// or animate the sprite must test the result.
lm::Sprite* frameAt(lm::Node* parent, const std::string& frame, const lm::Vec2& anchor, const lm::Vec2& pos, int z,
                    int tag) {
    lm::Sprite* s = lm::Sprite::createWithFrameName(frame);
    if (!s) return nullptr;
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent->addChild(s, z, tag);
    return s;
}
// Scales to 1.3 and back to 1.0 as absolute values, so it suits sprites whose resting scale is 1.
lm::Action* pulse() { return lm::act::sequence({lm::act::scaleTo(0.2f, 1.3f), lm::act::scaleTo(0.2f, 1.0f)}); }
}  // namespace

WrcGameWin* WrcGameWin::create() {
    auto* w = new WrcGameWin();
    if (!w->init()) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool WrcGameWin::init() {
    setName("WrcGameWin");
    m_visible = lm::Stage::instance().getDisplaySize();
    return true;
}

void WrcGameWin::clear() {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

std::string WrcGameWin::headFrame(int face, int gender) { return HeadPicture::frameName(face, gender != 0); }

void WrcGameWin::displayBigWinner() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) displayBigWinner(logic->getGameResultData());
}

void WrcGameWin::displayBigWinner(const WrcRoundResult& r) {
    clear();
    // An id of 0 means there is no big winner. The test comes after clear(), so the previous
    // picture is gone in that case as well.
    if (r.bigWinnerId == 0) return;
    const float w = m_visible.width, h = m_visible.height;
    const lm::Vec2 middle(0.5f, 0.5f), bottom(0.5f, 0);
    if (lm::Sprite* light = frameAt(this, "wrc_js_00.png", middle, lm::Vec2(w / 2, h / 2), 6, kTagLight)) {
        light->setScale(1.3f);
        // 90 degrees in 2 s is a full turn every 8 s. The rotation has no end of its own and stops
        // when clear() removes the light.
        light->startAction(lm::act::forever(lm::act::rotateBy(2.0f, 90)));
    }
    if (lm::Sprite* head = frameAt(this, headFrame(r.bigWinnerFace, r.bigWinnerGender), bottom,
                                   lm::Vec2(w / 2, h / 2 + 35), 7, kTagHead))
        head->setScale(0.61f);
    frameAt(this, "wrc_bw_1.png", bottom, lm::Vec2(w / 2, h / 2), 8, kTagFrame);
    if (lm::Label* name = lm::Label::create(r.bigWinnerName, "Arial", 18, lm::Size(94, 0), lm::TextHAlign::Center)) {
        name->setAnchorPoint(middle);
        name->setPosition(w / 2, h / 2 + 22);
        addChild(name, 9, kTagName);
    }
    if (lm::Sprite* title = frameAt(this, "wrc_bw_2.png", middle, lm::Vec2(w / 2, h / 2 - 25), 8, kTagTitle))
        title->startAction(pulse());
    // Coin and digits share one plain node so that they can be centred and faded together.
    lm::Node* amount = lm::Node::create();
    lm::Sprite* coin = lm::Sprite::createWithFrameName("lhj_hj_jb_01.png");
    // The height starts at 50, the digit height, and grows if the coin is taller. A coin of 40 by
    // 60 puts the digits at x = 40 and makes the row 60 high; without a coin they start at 0.
    float width = 0, height = 50;
    if (coin) {
        coin->setAnchorPoint(lm::Vec2(0, 0));
        amount->addChild(coin);
        width = coin->getContentSize().width;
        if (coin->getContentSize().height > height) height = coin->getContentSize().height;
    }
    lm::AtlasLabel* digits = lm::AtlasLabel::create(std::to_string(r.bigWinnerWin), "lhj_hj_nb_02a.png", 34, 50, '0');
    digits->setAnchorPoint(lm::Vec2(0, 0));
    digits->setPosition(width, 0);
    amount->addChild(digits);
    // The centre anchor works from this size, so it has to cover both parts or the row would sit
    // off centre.
    amount->setContentSize(lm::Size(width + digits->getContentSize().width, height));
    amount->setAnchorPoint(middle);
    amount->setPosition(w / 2, h / 2 - 80);
    // The node draws nothing itself; without the cascade its opacity would not reach the coin and
    // digits, and they would show before the fade.
    amount->setCascadeOpacityEnabled(true);
    amount->setOpacity(0);
    addChild(amount, 8, kTagAmount);
    amount->startAction(lm::act::sequence({lm::act::delay(0.2f), lm::act::fadeTo(0.2f, 255)}));
    Audio::getInstance()->playEffect("game_win.ogg");
    startAction(lm::act::sequence({lm::act::delay(4.0f), lm::act::call([this] { clear(); })}));
}

// ---- the result banner (no round step shows it) --------------------------------------------

void WrcGameWin::displayWin() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance())
        displayWin(logic->getGameResultData(), logic->getGameConfig());
}

// Area 0 is tested before area 2, and a tie is what remains when neither has a positive outcome.
// With 0 and 6 positive the call is playerWin(6); with 5 positive as well, 5 is taken and 6 is not
// shown.
void WrcGameWin::displayWin(const WrcRoundResult& r, const WrcGameConfig& config) {
    clear();
    auto won = [&r](int area) { return r.areaOutcome[area] > 0; };
    if (won(0))
        playerWin(won(5) ? 5 : won(6) ? 6 : 0, config);
    else if (won(2))
        bankerWin(won(3) ? 3 : won(4) ? 4 : 2, config);
    else
        tieWin();
    Audio::getInstance()->playEffect("game_cup.ogg");
    startAction(lm::act::sequence({lm::act::delay(2.5f), lm::act::call([this] { clear(); })}));
}

void WrcGameWin::sideWin(const char* frame, const char* sideText) {
    const float w = m_visible.width, h = m_visible.height;
    if (lm::Sprite* s = frameAt(this, frame, lm::Vec2(0.5f, 0), lm::Vec2(w / 2, h / 2 + 3), 8, kTagText))
        s->startAction(pulse());
    const lm::Vec2 top(0.5f, 1);
    if (!sideText) {
        frameAt(this, "wrc_js_03.png", top, lm::Vec2(w / 2, h / 2 - 3), 8, kTagSideText);
        return;
    }
    lm::Node* row = lm::Node::create();
    lm::Sprite* a = lm::Sprite::createWithFrameName(sideText);
    lm::Sprite* b = lm::Sprite::createWithFrameName("wrc_js_03.png");
    float x = 0, hmax = 0;
    // Sets the pictures side by side: widths of 80 and 50 put the second at x = 80 and make the
    // row 130 wide. A missing picture takes no room.
    for (lm::Sprite* s : {a, b}) {
        if (!s) continue;
        s->setAnchorPoint(lm::Vec2(0, 0));
        s->setPosition(x, 0);
        row->addChild(s);
        x += s->getContentSize().width;
        if (s->getContentSize().height > hmax) hmax = s->getContentSize().height;
    }
    row->setContentSize(lm::Size(x, hmax));
    row->setAnchorPoint(top);
    row->setPosition(w / 2, h / 2 - 3);
    addChild(row, 8, kTagSideText);
}

void WrcGameWin::playerWin(int area, const WrcGameConfig& config) {
    // Stays null for area 0, the plain win. For area 6 the configured kind decides between two
    // pictures, as it does for area 3 on the banker's side.
    const char* side = nullptr;
    if (area == 5)
        side = "wrc_js_06.png";
    else if (area == 6)
        side = config.areaKind[6] == 7 ? "wrc_js_05.png" : "wrc_js_04.png";
    sideWin("wrc_js_02.png", side);
}

void WrcGameWin::bankerWin(int area, const WrcGameConfig& config) {
    const char* side = nullptr;
    if (area == 4)
        side = "wrc_js_06.png";
    else if (area == 3)
        side = config.areaKind[3] == 4 ? "wrc_js_05.png" : "wrc_js_04.png";
    sideWin("wrc_js_01.png", side);
}

void WrcGameWin::tieWin() {
    const float w = m_visible.width, h = m_visible.height;
    if (lm::Sprite* s = frameAt(this, "wrc_js_07.png", lm::Vec2(0.5f, 0.5f), lm::Vec2(w / 2, h / 2), 8, kTagText))
        s->startAction(pulse());
}

// Adds the turning light at its natural scale, without clearing first and without a timer, so it
// lasts until the next clear().
void WrcGameWin::winLight() {
    const float w = m_visible.width, h = m_visible.height;
    if (lm::Sprite* light = frameAt(this, "wrc_js_00.png", lm::Vec2(0.5f, 0.5f), lm::Vec2(w / 2, h / 2), 6, kTagLight))
        light->startAction(lm::act::forever(lm::act::rotateBy(2.0f, 90)));
}
