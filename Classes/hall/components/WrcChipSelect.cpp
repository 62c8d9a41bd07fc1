/*
 * Shows a row of five chips, with a touch menu over them and a blinking light behind the choice. A
 * touch reaches selectChipIndx, which stores the index, spreads the neighbours and moves the
 * light; setSelectMode opens or closes that state for the whole row. m_place holds where a chip
 * belongs now and m_mark its side of the chosen one, and both outlive the sprites, so pictures can
 * be swapped at any time. Positions must be updated before setChipLight, which reads m_place.
 */
#include "hall/components/WrcChipSelect.h"

#include "core/Audio.h"
#include "hall/components/WrcChips.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Actions.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"

namespace {
const lm::Vec2 kHome[kWrcChipCount] = {{238, 78}, {318, 68}, {400, 62}, {482, 68}, {562, 78}};
constexpr float kSpread = 6;
constexpr float kChosenScale = 1.15f;
}  // namespace

WrcChipSelect* WrcChipSelect::create() {
    auto* s = new WrcChipSelect();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool WrcChipSelect::init() {
    setName("WrcChipSelect");
    m_visible = lm::Stage::instance().getDisplaySize();
    // These places must be filled before the menu and the chips are built, as both are positioned
    // from them.
    for (int i = 0; i < kWrcChipCount; ++i) {
        m_home[i] = kHome[i];
        m_place[i] = kHome[i];
        m_mark[i] = 0;
    }
    m_menu = lm::Menu::create();
    if (!m_menu) return false;
    m_menu->setPosition(0, 0);
    for (int i = 0; i < kWrcChipCount; ++i) {
        lm::MenuItem* item = lm::MenuItem::create([this, i](lm::Object*) { selectChipIndx(i); });
        if (!item) continue;
        item->setContentSize(lm::Size(80, 120));
        item->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        item->setPosition(m_home[i].x, m_home[i].y + 10);
        m_menu->addChild(item, 0, kTagItemBase + i);
    }
    // Chips are chosen only while betting is open.
    m_menu->setVisible(false);
    addChild(m_menu, 2, kTagMenu);
    initAllChip();
    return true;
}

void WrcChipSelect::placeChip(int index, lm::Sprite* chip) {
    // The old picture goes first, so a null chip leaves the button empty. The new one takes its
    // place and scale from the stored state, so a swap during betting keeps the spread and the
    // raised choice.
    removeChildByTag(kTagChipBase + index, true);
    if (!chip) return;
    // Held at the bottom middle, so a scaled chip grows upwards from its base.
    chip->setAnchorPoint(lm::Vec2(0.5f, 0));
    chip->setPosition(m_place[index]);
    if (index == m_current && m_selectMode) chip->setScale(kChosenScale);
    addChild(chip, 0, kTagChipBase + index);
}

void WrcChipSelect::initAllChip() {
    for (int i = 0; i < kWrcChipCount; ++i) placeChip(i, WrcChips::getBigChipByIndx(i));
}

void WrcChipSelect::gameEnterInit() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    for (int i = 0; i < kWrcChipCount; ++i) placeChip(i, WrcChips::getBigChipByGold(logic->getGameConfig().chips[i]));
}

void WrcChipSelect::selectChipIndx(int index) {
    // The select mode is not tested here; the menu's visibility is the gate for touches.
    if (!validIndex(index) || index == m_current) return;
    m_current = index;
    setChipSelectPostion();
    setChipLight(true);
    Audio::getInstance()->playEffect("wrc_select_chip.ogg");
}

lm::Vec2 WrcChipSelect::getSelectChipPoint(int index) const {
    // Uses the home place, not the spread one, and falls back to the middle button at (400, 62)
    // for an index out of range.
    return validIndex(index) ? m_home[index] : m_home[kStartIndex];
}

void WrcChipSelect::setSelectMode(bool on) {
    m_selectMode = on;
    if (on) {
        setChipSelectPostion();
        setChipLight(true);
    } else {
        setChipNonePostion();
        setChipLight(false);
    }
    if (m_menu) m_menu->setVisible(on);
}

void WrcChipSelect::setChipSelectPostion() {
    for (int i = 0; i < kWrcChipCount; ++i) {
        // With chip 1 chosen the marks are -1, 0, 1, 1, 1: chip 0 goes from x 238 to 232, chip 1
        // stays at 318 and chip 2 goes from 400 to 406.
        const int mark = i < m_current ? -1 : (i == m_current ? 0 : 1);
        m_place[i] = lm::Vec2(m_home[i].x + kSpread * mark, m_home[i].y);
        lm::Sprite* chip = getChip(i);
        if (mark != m_mark[i]) {
            m_mark[i] = mark;
            if (chip) {
                // Stopping comes before the scaling below. It also halts the growth of a chip that
                // has just lost the choice, which would otherwise overrule the reset to 1.
                chip->stopAllActions();
                chip->startAction(lm::act::moveTo(0.2f, m_place[i]));
            }
        }
        if (!chip) continue;
        if (i == m_current)
            chip->startAction(lm::act::scaleTo(0.2f, kChosenScale));
        else
            chip->setScale(1.0f);
    }
}

void WrcChipSelect::setChipNonePostion() {
    for (int i = 0; i < kWrcChipCount; ++i) {
        // m_current is kept, so the same chip stands out when betting opens again. Its mark is
        // already 0, so it only shrinks.
        m_place[i] = m_home[i];
        lm::Sprite* chip = getChip(i);
        if (m_mark[i] != 0) {
            m_mark[i] = 0;
            if (chip) {
                chip->stopAllActions();
                chip->startAction(lm::act::moveTo(0.2f, m_home[i]));
            }
        }
        if (chip && i == m_current) chip->startAction(lm::act::scaleTo(0.2f, 1.0f));
    }
}

void WrcChipSelect::setChipLight(bool on) {
    lm::Node* light = getChildByTag(kTagLight);
    if (!light) {
        light = MyGuiUtils::spriteOr("wrc_cm_xz.png", lm::Size(80, 80));
        if (!light) return;
        light->setAnchorPoint(lm::Vec2(0.5f, 0));
        addChild(light, 1, kTagLight);
    }
    light->stopAllActions();
    // Switching off is just this zero opacity with the actions stopped; the sprite stays for the
    // next use.
    light->setOpacity(0);
    if (!on || !validIndex(m_current)) return;
    light->setPosition(m_place[m_current].x, m_place[m_current].y - 14);
    // The delay covers the 0.2 s in which the chips move. One round lasts 1 s, and later rounds
    // start from opacity 100, not 0.
    light->startAction(lm::act::forever(
        lm::act::sequence({lm::act::delay(0.2f), lm::act::fadeTo(0.3f, 255), lm::act::fadeTo(0.5f, 100)})));
}

lm::MenuItem* WrcChipSelect::getChipItem(int index) const {
    return m_menu ? dynamic_cast<lm::MenuItem*>(m_menu->getChildByTag(kTagItemBase + index)) : nullptr;
}

lm::Sprite* WrcChipSelect::getChip(int index) const {
    return dynamic_cast<lm::Sprite*>(getChildByTag(kTagChipBase + index));
}

// Gives the place a chip is heading for, which differs from its sprite's position while a move
// runs.
lm::Vec2 WrcChipSelect::getCurrentPlace(int index) const { return validIndex(index) ? m_place[index] : lm::Vec2(); }

int WrcChipSelect::getSideMark(int index) const { return validIndex(index) ? m_mark[index] : 0; }
