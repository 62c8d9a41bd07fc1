/*
 * Turns a preset tap or a slider position into one bet amount, kept in m_cur, and sends it. A turn
 * is prepared by setMZGold with the blinds and then initJZGold, which sets the range, the presets
 * and the slider's start; display then shows the panel. Slider moves go through jiaZhuVauleChanged
 * and preset taps through jiaZhuMenuCB, which confirms at once. jiaZhuConfirm decides between a
 * raise of m_cur and all-in.
 */
#include "table/components/CGamePlayMenuJiaZhu.h"

#include <algorithm>

#include "core/Audio.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "table/components/CGameControlSlider.h"
#include "table/components/CGamePlayMenu.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/CGameTableLink.h"
#include "table/wire/TableConst.h"
#include "utils/MyGuiUtils.h"

namespace {
lm::Sprite* pic(const char* frame) { return MyGuiUtils::spriteOr(frame, lm::Size(80, 50)); }
}  // namespace

CGamePlayMenuJiaZhu* CGamePlayMenuJiaZhu::create() {
    auto* p = new CGamePlayMenuJiaZhu();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool CGamePlayMenuJiaZhu::init() {
    if (!lm::Layer::init()) return false;
    lm::TouchListener* l = lm::TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [this](const lm::Touch& t) { return onTouchBegan(t); };
    addTouchListener(l);
    // The background has to come first, since initMenu reads its size to place the confirm button.
    // The closing dismiss keeps a new panel hidden until display.
    initBG();
    initJZControlSlider();
    initMenu();
    dismiss();
    return true;
}

void CGamePlayMenuJiaZhu::initBG() {
    m_bg = MyGuiUtils::spriteOr("game_jiazhu_bg.png", lm::Size(206, 360));
    m_bg->setAnchorPoint(lm::Vec2(0, 0));
    m_bg->setPosition(0, 0);
    addChild(m_bg, 1);
    // onTouchBegan measures taps against this size, so the background picture decides where the
    // panel ends.
    setContentSize(m_bg->getContentSize());
}

void CGamePlayMenuJiaZhu::initJZControlSlider() {
    m_slider = CGameControlSlider::create();
    m_slider->setAnchorPoint(lm::Vec2(0.5f, 0));
    m_slider->setPosition(50, 86);
    m_slider->setMinimumValue(0);
    m_slider->setMaximumValue(1);
    m_slider->setValue(0);
    m_slider->addHandler([this](lm::Object* s, unsigned e) { jiaZhuVauleChanged(s, e); }, lm::Control::ValueChanged);
    addChild(m_slider, 2);
}

void CGamePlayMenuJiaZhu::initMenu() {
    m_menu = lm::Menu::create();
    m_menu->setPosition(0, 0);
    const lm::Size bs = m_bg->getContentSize();
    m_confirm = lm::SpriteItem::create(pic("game_jiazhu_bt_2a.png"), pic("game_jiazhu_bt_2b.png"),
                                       [this](lm::Object*) { jiaZhuConfirm(); });
    m_confirm->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    m_confirm->setPosition(bs.width / 2, 38);
    m_menu->addChild(m_confirm);
    for (int i = 0; i < 4; ++i) {
        lm::MenuItem* b = lm::SpriteItem::create(pic("game_jiazhu_bt_1a.png"), pic("game_jiazhu_bt_1b.png"),
                                                 [this](lm::Object* s) { jiaZhuMenuCB(s); });
        b->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        b->setPosition(150, 108 + 58.f * i);
        // The index travels with the button and jiaZhuMenuCB reads it back: 0 to 2 pick a preset,
        // 3 is all-in.
        b->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        b->setTag(i);
        const lm::Size s = b->getContentSize();
        if (i == 3) {
            lm::Sprite* t = MyGuiUtils::spriteOr("game_jiazhu_allin.png", lm::Size(40, 20));
            t->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            t->setPosition(s.width / 2, s.height / 2);
            b->addChild(t, 5);
        } else {
            m_presetLabel[i] = lm::Sprite::create();
            m_presetLabel[i]->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            m_presetLabel[i]->setPosition(s.width / 2, s.height / 2);
            b->addChild(m_presetLabel[i], 5);
        }
        m_button[i] = b;
        m_menu->addChild(b);
    }
    addChild(m_menu, 2);
}

// Must run before initJZGold, which adds the big blind to the call for the minimum and rounds the
// presets with it.
void CGamePlayMenuJiaZhu::setMZGold(int small, int big) {
    m_small = small;
    m_big = big;
}

// Takes a long long so that a multiple of the pot is cut to the range before it is narrowed to
// int.
int CGamePlayMenuJiaZhu::clampToRange(long long a) const {
    if (a < m_min) a = m_min;
    if (a > m_max) a = m_max;
    return static_cast<int>(a);
}

// Floors to whole big blinds, then lifts to the minimum: with a big blind of 100 and a minimum of
// 300, 1,250 becomes 1,200, while 250 becomes 200 and then 300.
int CGamePlayMenuJiaZhu::formatJZBTGold(long long a) const {
    if (a < m_big) return clampToRange(a);
    if (m_big > 0) a = a / m_big * m_big;  // a blind of 0 (late joiner) is no divisor
    return clampToRange(std::max<long long>(a, m_min));
}

int CGamePlayMenuJiaZhu::formatJZSlideGold(long long a) const {
    if (m_small > 0) a = a / m_small * m_small;
    return clampToRange(std::max<long long>(a, m_min));
}

bool CGamePlayMenuJiaZhu::initJZGold(int call, int cap) {
    long long pot = 0, hand = 0;
    if (m_parentMenu) {
        pot = m_parentMenu->getPotTotal();
        hand = m_parentMenu->getMyHandChip();
    }
    return initJZGold(call, cap, pot, hand);
}

// The preset row depends on how the hand chips s compare with the pot P, tested with strict
// comparisons from the largest multiple down. With P = 1,000, s = 2,500 or 4,000 takes the row
// 500, 1,000, 2,000, and s = 250 returns false. That return comes before any member is written, so
// the former range and presets stay. With an empty pot and chips in hand, the presets start at 0
// and are lifted to the minimum.
bool CGamePlayMenuJiaZhu::initJZGold(int call, int cap, long long P, long long s) {
    long long mn = static_cast<long long>(call) + m_big;
    // A short stack caps the minimum too: call 300, big blind 100 and cap 250 give 250 for both
    // bounds, which selects the all-in branch below.
    if (mn > cap) mn = cap;
    const long long presetsBig[3] = {P, 2 * P, 4 * P};
    const long long presetsMid[3] = {P / 2, P, 2 * P};
    const long long presetsLow[3] = {P / 4, P / 2, P};
    const long long presetsMin[3] = {m_big, P / 4, P / 2};
    const long long* chosen = nullptr;
    if (s > 4 * P)
        chosen = presetsBig;
    else if (s > 2 * P)
        chosen = presetsMid;
    else if (s > P)
        chosen = presetsLow;
    else if (s > P / 4)
        chosen = presetsMin;
    else
        return false;
    m_min = static_cast<int32_t>(mn);
    m_max = cap;
    m_allIn = cap;
    for (int i = 0; i < 3; ++i) {
        // The big-blind preset skips the flooring; every preset is held within
        // [minimum, maximum] so the button shows what will be sent.
        m_preset[i] = (chosen == presetsMin && i == 0) ? clampToRange(chosen[i]) : formatJZBTGold(chosen[i]);
        setJZGoldTxt(m_presetLabel[i], m_preset[i]);
    }
    if (m_min >= m_max) {
        // No range to slide over: the slider stands at its maximum (all-in).
        m_slider->setValue(1.f);
        m_cur = m_max;
    } else {
        // In both branches m_cur is assigned after setValue, so the exact bound stands even if the
        // change handler has run in between.
        m_slider->setValue(0.f);
        m_cur = m_min;
    }
    m_slider->setJZGold(m_cur);
    return true;
}

void CGamePlayMenuJiaZhu::setJZGoldTxt(lm::Sprite* holder, long long amount) {
    GameAmountSprite::fill(holder, static_cast<int32_t>(amount), GameAmountSprite::kJiaZhu);
}

void CGamePlayMenuJiaZhu::display() {
    setVisible(true);
    m_menu->setVisible(true);
    m_slider->setVisible(true);
}

void CGamePlayMenuJiaZhu::dismiss() {
    setVisible(false);
    if (m_menu) m_menu->setVisible(false);
    if (m_slider) m_slider->setVisible(false);
}

void CGamePlayMenuJiaZhu::jiaZhuVauleChanged(lm::Object*, unsigned) {
    if (m_settingPreset || m_max <= m_min) return;
    const double v = m_slider->getValue();
    // Squaring gives small amounts more of the slider's travel: from 200 to 10,200, the halfway
    // point adds a quarter of 10,000 and yields 2,700.
    const long long raw = static_cast<long long>(m_min + v * v * (static_cast<double>(m_max) - m_min));
    const int amount = formatJZSlideGold(raw);
    const bool changed = amount != m_cur;
    m_cur = amount;
    m_slider->setJZGold(m_cur);
    if (changed) Audio::getInstance()->playEffect(m_cur == m_max ? "game_allin_full.ogg" : "game_add_slider.ogg");
}

void CGamePlayMenuJiaZhu::jiaZhuMenuCB(lm::Object* button) {
    auto* item = dynamic_cast<lm::Node*>(button);
    if (!item) return;
    const int i = static_cast<int>(reinterpret_cast<intptr_t>(item->getUserData()));
    if (i < 0 || i > 3) return;
    const int amount = i == 3 ? m_max : m_preset[i];
    const float v = m_max > m_min ? static_cast<float>(amount - m_min) / static_cast<float>(m_max - m_min) : 1.f;
    m_slider->setValue(i == 3 ? 1.f : v);
    // Written after setValue so that the preset itself is sent, whatever the change handler made
    // of the new slider position.
    m_cur = amount;
    m_slider->setJZGold(m_cur);
    jiaZhuConfirm();
}

void CGamePlayMenuJiaZhu::jiaZhuConfirm() {
    // The slider test is needed because rounding can leave m_cur below m_max at the slider's end:
    // 10,230 becomes 10,200 with a small blind of 50. The amount test covers a preset clamped to
    // the maximum. All-in is sent with amount 0.
    const bool allIn = m_slider->isValueMax() || m_cur >= m_max;
    // Through the action menu, which lets one action out per turn.
    if (m_parentMenu)
        m_parentMenu->sendTurnAction(allIn ? OP_ALLIN : OP_ADD, allIn ? 0 : m_cur);
    else if (allIn)
        CGameTableLink::sendGameAllInMsg();
    else
        CGameTableLink::sendGameAddMsg(m_cur);
}

// A tap outside closes the panel, the edges counting as inside; the result is false on every path.
bool CGamePlayMenuJiaZhu::onTouchBegan(const lm::Touch& t) {
    if (!isVisible()) return false;
    const lm::Vec2 p = toLocal(t.getLocation());
    const lm::Size s = getContentSize();
    if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) dismiss();
    return false;
}
