/*
 * Shows one seat's bet as a pile of chips beside a number plate, and animates chips flying to it.
 * changeViewID comes first, since it works out the pile position that setGold and throwChip use.
 * For a throw, the amount to show must be in m_gold: throwChip moves temporary sprites, and
 * throwChipArrive replaces them with the real pile and may advance the process queue.
 * collectToBianChi later sends the pile towards a given point.
 */
#include "table/components/CGamePlayChip.h"

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/Sprite.h"
#include "table/components/CGameChip.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/CGameTableLink.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/MyGuiUtils.h"

namespace {

constexpr int kArriveActionTag = 77;

}  // namespace

CGamePlayChip* CGamePlayChip::create() {
    auto* c = new CGamePlayChip();
    if (!c->init()) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

bool CGamePlayChip::init() {
    m_plate = MyGuiUtils::spriteOr("chouman_num_bg.png", lm::Size(80, 24));
    m_plate->setAnchorPoint(lm::Vec2(0, 0.5f));
    m_plate->setVisible(false);
    m_plateSize = m_plate->getContentSize();
    m_chipSize = MyGuiUtils::spriteOr("chouma1.png", lm::Size(30, 30))->getContentSize();
    m_holder = lm::Sprite::create();
    m_holder->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    // Centres the number in the part of the plate not covered by the chip, shifted 2 points
    // towards it. An 80 by 24 plate and a 30 wide chip give x = 30 + 25 - 2 = 53 and y = 12.
    m_holder->setPosition(m_chipSize.width + (m_plateSize.width - m_chipSize.width) / 2 - 2, m_plateSize.height / 2);
    m_plate->addChild(m_holder);
    addChild(m_plate, 0);
    return true;
}

void CGamePlayChip::changeViewID(int view) {
    m_viewId = view;
    const int seats = m_parentLogic ? m_parentLogic->getMaxPlayerNum() : 9;
    const lm::Vec2 a = m_parentLogic ? m_parentLogic->getXZChipPos(view) : lm::Vec2();
    // Decides on which side of the bet point the plate extends. With five seats views 0 to 2
    // extend right, with six all but 4, and otherwise all but 5, 6 and 7.
    if (seats == 5)
        m_plateRight = view < 3;
    else if (seats == 6)
        m_plateRight = view != 4;
    else
        m_plateRight = view != 5 && view != 6 && view != 7;
    m_plate->setPosition(a);
    if (m_plateRight) {
        m_plate->setAnchorPoint(lm::Vec2(0, 0.5f));
        m_holder->setPosition(m_chipSize.width + (m_plateSize.width - m_chipSize.width) / 2 - 2,
                              m_plateSize.height / 2);
        m_chipPos = lm::Vec2(a.x + m_chipSize.width / 2, a.y);
    } else {
        // Mirrored: the plate ends at the bet point and the chip covers its right end, so the
        // number's centre moves to 27 in the example from init.
        m_plate->setAnchorPoint(lm::Vec2(1, 0.5f));
        m_holder->setPosition((m_plateSize.width - m_chipSize.width) / 2 + 2, m_plateSize.height / 2);
        m_chipPos = lm::Vec2(a.x - m_chipSize.width / 2, a.y);
    }
    // A pile already drawn moves to the new place, without the small sideways shifts setGold may
    // have given it.
    for (int i = 0; i < m_stackCount; ++i)
        if (m_stack[i]) m_stack[i]->setPosition(m_chipPos.x, m_chipPos.y + 4.f * i);
}

void CGamePlayChip::setDisplay(bool show) { m_plate->setVisible(show); }
bool CGamePlayChip::isDisplayed() const { return m_plate->isVisible(); }

void CGamePlayChip::setChipNumTxt(int32_t amount) {
    GameAmountSprite::fill(m_holder, amount, GameAmountSprite::kPlayerGold);
}

void CGamePlayChip::setGold(int32_t gold, bool redraw) {
    m_gold = gold;
    // Without redraw just the amount changes; the pile and number on screen stay until a later
    // redraw, such as the one on arrival.
    if (!redraw) return;
    setChipNumTxt(gold);
    // The old sprites must go first, since the loop below overwrites their slots in m_stack.
    clearXZChip();
    int idx[kMaxChips];
    const int n = CGameTableLink::getGameChip()->buildStack(gold, kMaxChips, idx);
    const bool shake = CGameTableLink::getRand(6) > 0;
    for (int k = 0; k < n; ++k) {
        const float dx = shake ? CGameChip::stackShift(CGameTableLink::getRand(6), 0.8f, 0.6f) : 0.f;
        lm::Sprite* s = CGameChip::chipSprite(idx[k]);
        // Each chip sits 4 points above the one below it.
        s->setPosition(m_chipPos.x + dx, m_chipPos.y + 4.f * k);
        addChild(s, 1);
        m_stack[k] = s;
    }
    m_stackCount = n;
}

void CGamePlayChip::addChip(int32_t gold) {
    // A zero or negative amount leaves the pile, the number and the stored amount as they were.
    if (gold <= 0) return;
    setGold(gold, true);
    setDisplay(true);
}

void CGamePlayChip::clearXZChip() {
    // The loop variable is a reference, so setting it to null empties the array slot and no
    // removed sprite is kept.
    for (lm::Sprite*& s : m_stack) {
        if (s) s->removeFromParent();
        s = nullptr;
    }
    m_stackCount = 0;
}

void CGamePlayChip::clearThrowChip() {
    for (lm::Sprite*& s : m_throw) {
        if (s) s->removeFromParent();
        s = nullptr;
    }
}

int CGamePlayChip::getThrowCount() const {
    int n = 0;
    for (lm::Sprite* s : m_throw) n += s != nullptr;
    return n;
}

void CGamePlayChip::clear() {
    // A throw still in the air must not arrive (and ask the phase queue) after the clear.
    stopActionByTag(kArriveActionTag);
    clearXZChip();
    clearThrowChip();
    m_gold = 0;
    m_plate->setVisible(false);
}

void CGamePlayChip::throwChip(int32_t amount) {
    clearThrowChip();
    if (amount < 1) return;
    // A new throw replaces one still in the air: one arrival, one question to the queue.
    stopActionByTag(kArriveActionTag);
    const lm::Vec2 seat = m_parentLogic ? m_parentLogic->getPlayerPos(m_viewId) : lm::Vec2();
    int idx[kMaxChips];
    const int n = CGameTableLink::getGameChip()->buildStack(amount, kMaxChips, idx);
    float last = 0;
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(CGameTableLink::getRand(16));
        lm::Sprite* s = CGameChip::chipSprite(idx[i]);
        // The same random offset is used for x and y, which scatters the starting points along a
        // diagonal near the seat.
        s->setPosition(seat.x - 8 + f, seat.y - 18 + f);
        s->setOpacity(100);
        addChild(s, 1);
        m_throw[i] = s;
        const float t = throwDuration(i, n);
        last = t;
        s->startAction(
            lm::act::spawn({lm::act::fadeTo(t, 255),
                            lm::act::easeIn(lm::act::moveTo(t, lm::Vec2(m_chipPos.x, m_chipPos.y + 4.f * i)), t)}));
    }
    // One timer on this node, not one per chip, reports the arrival 0.1 seconds after the duration
    // of the last chip.
    lm::Action* arrive = lm::act::sequence({lm::act::delay(last + 0.1f), lm::act::call([this] { throwChipArrive(); })});
    arrive->setTag(kArriveActionTag);
    startAction(arrive);
    Audio::getInstance()->playEffect(n < 2 ? "game_xz_0.ogg" : "game_xz_1.ogg");
}

void CGamePlayChip::throwChipArrive() {
    clearThrowChip();
    // Draws the stored total, not the amount thrown, so setGold has to have run by now. If the
    // total is 0, no pile appears.
    addChip(m_gold);
    CGameProcessManager* q = CGameTableLink::getProcessManager();
    // The queue advances when the last betting seat's chips land; arrivals at other seats just
    // draw their pile.
    if (q->isLastXZPlayer(m_viewId)) q->nextProcess();
}

void CGamePlayChip::collectToBianChi(const lm::Vec2& worldPoint) {
    // The sprites are children of this node, so the target has to be in its coordinates.
    const lm::Vec2 target = toLocal(worldPoint);
    for (int i = 0; i < m_stackCount; ++i) {
        lm::Sprite* s = m_stack[i];
        if (!s) continue;
        const float d = collectDuration(i, m_stackCount);
        // The chips stay in m_stack after the move, faded to 80, until clearXZChip or clear
        // removes them.
        s->startAction(lm::act::spawn({lm::act::fadeTo(d, 80), lm::act::easeIn(lm::act::moveTo(d, target), d)}));
    }
}
