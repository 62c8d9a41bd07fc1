/*
 * Turns the bets on one area into chips, a total bubble and the user's own amount box. Other
 * users' money enters through setTotalXZ, is cut into chip indexes and lands on the heap at once
 * or through a queue that addStackChipsStepRun empties in timed steps. The user's unconfirmed bet
 * is a separate pile, which either flies to the heap in setMyXZConfirm or away in myXZChipCancle.
 * m_heapChips and the unread part of m_queue together limit new chips, and clear resets all of
 * this for the next use.
 */
#include "hall/components/WrcChipStack.h"

#include <algorithm>

#include "core/Audio.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcChips.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Actions.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "table/components/GameAmountSprite.h"
#include "utils/GameRandom.h"
#include "utils/GreedyChips.h"
#include "utils/MyGuiUtils.h"

namespace {

// The hall's amount rows: the whole part and a unit picture, no fraction.
const GameAmountSprite::Font kTotalFont = {
    "fonts/wrc_txt_02a.png", 12, 17, "wrc_txt_02b.png", nullptr, "wrc_txt_02d.png", "wrc_txt_02c.png", true,
};
const GameAmountSprite::Font kMyFont = {
    "fonts/wrc_txt_03a.png", 11, 15, "wrc_txt_03b.png", nullptr, "wrc_txt_03d.png", "wrc_txt_03c.png", true,
};

constexpr int32_t kSmallestChip = 1000;
const lm::Size kBoxSize(69, 26);
const lm::Vec2 kCancelPoint(400, 80);

void centreIn(lm::Node* box, lm::Node* content) {
    if (!box || !content) return;
    content->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    content->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(content);
}

}  // namespace

WrcChipStack* WrcChipStack::create() {
    auto* s = new WrcChipStack();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool WrcChipStack::init() {
    setName("WrcChipStack");
    initStepRandTime();
    return true;
}

// Must come before the first amount: the total bubble takes its point only when it is created, and
// later calls change just its text.
void WrcChipStack::setStackInfo(int index, const lm::Rect& first, const lm::Rect& second, const lm::Vec2& totalPoint,
                                const lm::Vec2& myGoldPoint, const lm::Vec2& pilePoint) {
    setStackIndx(index);
    m_rect[0] = first;
    m_rect[1] = second;
    m_totalPoint = totalPoint;
    m_myGoldPoint = myGoldPoint;
    m_pilePoint = pilePoint;
}

// Returns indexes into the chip values, not values; maxChips bounds the number of sprites a large
// amount can cost.
std::vector<int> WrcChipStack::chipsFor(int64_t amount, int maxChips) {
    return GreedyChips::build(amount, WrcChips::values(), WrcChips::kCount, maxChips);
}

// ---- amounts -----------------------------------------------------------------------------

lm::Node* WrcChipStack::getMyGoldNumTxt(int64_t amount) { return GameAmountSprite::create(amount, kMyFont); }

lm::Node* WrcChipStack::getTotalNumTxt(int64_t amount) { return GameAmountSprite::create(amount, kTotalFont); }

void WrcChipStack::setTotalGoldNum(int64_t amount) {
    lm::Node* bubble = getChildByTag(kTagTotal);
    if (bubble) {
        bubble->removeAllChildren();
    } else {
        bubble = MyGuiUtils::spriteOr("wrc_qp_01.png", lm::Size(80, 34));
        if (!bubble) return;
        bubble->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        bubble->setPosition(m_totalPoint);
        addChild(bubble, 10, kTagTotal);
    }
    centreIn(bubble, getTotalNumTxt(amount));
}

void WrcChipStack::setMyXZGoldNum(int64_t amount) {
    lm::Node* box = getChildByTag(kTagMyGold);
    // Zero removes the whole box, while another amount keeps the box and replaces its content. The
    // confirmed box uses the same tag, so the two kinds take turns in one place.
    if (amount == 0) {
        if (box) box->removeFromParent();
        return;
    }
    if (box) {
        box->removeAllChildren();
    } else {
        box = MyGuiUtils::spriteOr("wrc_qp_02.png", kBoxSize);
        if (!box) return;
        box->setAnchorPoint(lm::Vec2(1, 0.5f));
        box->setPosition(m_myGoldPoint);
        addChild(box, 15, kTagMyGold);
    }
    centreIn(box, getMyGoldNumTxt(amount));
}

lm::Node* WrcChipStack::buildGoldBox(int64_t amount) {
    lm::Sprite* icon = MyGuiUtils::spriteOr("lob_gold_icon.png", lm::Size(30, 30));
    lm::Node* text = getMyGoldNumTxt(amount);
    if (!icon || !text) return nullptr;
    const float iconWidth = icon->getContentSize().width;
    // The text starts 4 after the icon's width, with 2 left at the end. An icon of 30 and a text
    // of 30 make 66, which fits the plain picture; a text of 40 makes 76 and needs the stretched
    // one.
    const float width = iconWidth + 4 + text->getContentSize().width + 2;
    lm::Node* box = nullptr;
    if (width < kBoxNineSliceWidth) {
        box = MyGuiUtils::spriteOr("wrc_qp_02.png", kBoxSize);
    } else {
        lm::NineSlice* slice = lm::NineSlice::create("wrc_qp_02.png", lm::Rect(15, 0, 39, 26));
        if (slice) slice->setPreferredSize(lm::Size(width, 26));
        box = slice;
    }
    if (!box) return nullptr;
    icon->setAnchorPoint(lm::Vec2(0, 0.5f));
    icon->setPosition(2, 14);
    box->addChild(icon);
    text->setAnchorPoint(lm::Vec2(0, 0.5f));
    text->setPosition(iconWidth + 4, 14);
    box->addChild(text);
    return box;
}

void WrcChipStack::setMyXZGoldNumConfirm(int64_t amount) {
    // Rebuilt each time, since the amount's width decides which kind of box is used.
    removeChildByTag(kTagMyGold, true);
    if (amount == 0) return;
    lm::Node* box = buildGoldBox(amount);
    if (!box) return;
    // Held at its right edge, so a wider box grows to the left and away from m_myGoldPoint.
    box->setAnchorPoint(lm::Vec2(1, 0.5f));
    box->setPosition(m_myGoldPoint);
    addChild(box, 15, kTagMyGold);
}

// ---- the heap -----------------------------------------------------------------------------

void WrcChipStack::initStepRandTime() {
    const int a = GameRandom::getRand(3);
    m_baseFirstDelay = 0.1f * a;
    // After the draw of 2 for the first delay, the step is drawn from a smaller range. Draws of 2
    // and 1 give a first delay of 0.2 s and a step of 0.3 s.
    const int b = a == 2 ? GameRandom::getRand(2) : GameRandom::getRand(3);
    m_baseStepTime = 0.2f + 0.1f * b;
    m_firstDelay = m_baseFirstDelay;
    m_stepTime = m_baseStepTime;
}

void WrcChipStack::resetStepRandTime() {
    // From the times drawn at creation: each change of the interval would
    // otherwise multiply the last product, slowing the drops without end.
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    const int push = logic ? logic->getPushSpaceTime() : 0;
    // Without a positive interval the present times stay as they are.
    if (push <= 0) return;
    // With base times 0.2 and 0.3 and an interval of 2, the result is 0.4 and 0.6, however often
    // this is called.
    m_firstDelay = m_baseFirstDelay * static_cast<float>(push);
    m_stepTime = m_baseStepTime * static_cast<float>(push);
}

lm::Vec2 WrcChipStack::getRandomPosition() const {
    // Picks one of the area's two rectangles, then a point at least 14 inside its edges. The sides
    // must be longer than 28 for the random range to be positive.
    const lm::Rect& r = m_rect[GameRandom::getRand(2)];
    const float x = r.origin.x + 14 + static_cast<float>(GameRandom::getRand(static_cast<int>(r.size.width - 28)));
    const float y = r.origin.y + 14 + static_cast<float>(GameRandom::getRand(static_cast<int>(r.size.height - 28)));
    return lm::Vec2(x, y);
}

lm::Sprite* WrcChipStack::addOneChipByIndx(int index) {
    lm::Sprite* chip = WrcChips::getSmallChipByIndx(index);
    if (!chip) return nullptr;
    chip->setPosition(getRandomPosition());
    // Added without a tag, which is how getDroppedChips tells heap chips from the bubble, the box
    // and the pile.
    addChild(chip, 0);
    ++m_heapChips;
    return chip;
}

int WrcChipStack::heapRoom() const {
    // Queued chips count as if already dropped, or a later batch could overfill the heap. With 150
    // lying and 30 waiting, 20 more fit.
    const int waiting = static_cast<int>(m_queue.size()) - m_dropsDone;
    return std::max(0, kMaxHeapChips - m_heapChips - waiting);
}

void WrcChipStack::addStackChipsOneTime(int64_t amount) {
    for (int index : chipsFor(amount, std::min(kMaxBatchChips, heapRoom()))) addOneChipByIndx(index);
}

void WrcChipStack::addStackChipsStepStart(int64_t amount) {
    // Ends the timer of an earlier round, so that two timers never empty the same queue. Chips it
    // had not dropped stay queued and join the new ones.
    stopAllActions();
    const std::vector<int> chips = chipsFor(amount, std::min(kMaxBatchChips, heapRoom()));
    m_queue.insert(m_queue.end(), chips.begin(), chips.end());
    const int remaining = static_cast<int>(m_queue.size()) - m_dropsDone;
    if (remaining < 1) return;
    // Aims at about three steps: 5 chips left over and 7 new ones make 12, so 4 fall per step.
    // With 14 it is still 4, and a fourth step drops the last 2; with 2 chips, one falls per step.
    m_dropsPerStep = std::max(1, remaining / 3);
    if (m_firstDelay > 0)
        startAction(
            lm::act::sequence({lm::act::delay(m_firstDelay), lm::act::call([this] { addStackChipsStepRun(); })}));
    else
        addStackChipsStepRun();
}

void WrcChipStack::addStackChipsStepRun() {
    Audio::getInstance()->playEffect("wrc_add_chip.ogg");
    if (m_parentLogic) m_parentLogic->addPushChipStepTime();
    // m_dropsDone is the read position in m_queue. Entries are not removed as they fall, so both
    // must be reset together, as clear does.
    for (int i = 0; i < m_dropsPerStep && m_dropsDone < static_cast<int>(m_queue.size()); ++i)
        addOneChipByIndx(m_queue[m_dropsDone++]);
    if (m_dropsDone < static_cast<int>(m_queue.size()))
        startAction(lm::act::sequence({lm::act::delay(m_stepTime), lm::act::call([this] { addStackChipsStepRun(); })}));
}

void WrcChipStack::setTotalXZ(int64_t total, bool stepped) {
    // The user's confirmed part is left out because those chips reach the heap from the pile. With
    // a total of 50000, 20000 of it confirmed, the others hold 30000.
    const int64_t others = total - m_myConfirmed;
    m_pending += others - m_lastOthers;
    if (total != m_shownTotal) {
        m_shownTotal = total;
        setTotalGoldNum(total);
    }
    if (m_pending < kSmallestChip) return;
    if (stepped)
        addStackChipsStepStart(m_pending);
    else
        addStackChipsOneTime(m_pending);
    m_pending = 0;
    m_lastOthers = others;
}

// ---- my chips -----------------------------------------------------------------------------

void WrcChipStack::refreashMyXZChip(int64_t amount) {
    // An unchanged amount skips the rebuild of box and pile; an amount of 0 takes the box away and
    // empties the pile.
    if (amount == m_myUnconfirmed) return;
    m_myUnconfirmed = amount;
    setMyXZGoldNum(amount);
    setMyXZChips(amount);
}

void WrcChipStack::setMyXZChips(int64_t amount) {
    lm::Node* pile = getChildByTag(kTagPile);
    if (amount == 0) {
        if (pile) pile->removeAllChildren();
        return;
    }
    if (pile) {
        pile->removeAllChildren();
    } else {
        pile = lm::Node::create();
        if (!pile) return;
        addChild(pile, 5, kTagPile);
    }
    const std::vector<int> chips = chipsFor(amount, kMaxPileChips);
    for (size_t k = 0; k < chips.size(); ++k) {
        lm::Sprite* chip = WrcChips::getSmallChipByIndx(chips[k]);
        if (!chip) continue;
        // The chips overlap in a column, each 5 above the one before, so the third lies 10 above
        // the pile point. Their tags count inside the pile node and cannot clash with the stack's
        // own.
        chip->setPosition(m_pilePoint.x, m_pilePoint.y + 5.0f * static_cast<float>(k));
        pile->addChild(chip, 0, static_cast<int>(k));
    }
}

void WrcChipStack::clearMyXZChips() {
    if (lm::Node* pile = getChildByTag(kTagPile)) pile->removeAllChildren();
}

void WrcChipStack::myXZChipToStack() {
    if (m_myConfirmed == 0) return;
    // The others' chips queued just before by setTotalXZ have already taken their share of the
    // room.
    const std::vector<int> chips = chipsFor(m_myConfirmed, std::min(kMaxBatchChips, heapRoom()));
    for (size_t k = 0; k < chips.size(); ++k) {
        lm::Sprite* chip = WrcChips::getSmallChipByIndx(chips[k]);
        if (!chip) continue;
        // Starts from the same column as setMyXZChips, so the pile itself seems to fly.
        chip->setPosition(m_pilePoint.x, m_pilePoint.y + 5.0f * static_cast<float>(k));
        addChild(chip, 0);
        // Counted at take-off, so chips in flight already use up room on the heap.
        ++m_heapChips;
        chip->startAction(lm::act::easeIn(lm::act::moveTo(0.4f, getRandomPosition()), 0.5f));
    }
}

void WrcChipStack::setMyXZConfirm(int64_t total, int64_t myConfirmed) {
    // Set before setTotalXZ, which subtracts it; otherwise the user's new bet would be counted as
    // other users' money.
    m_myConfirmed = myConfirmed;
    setTotalXZ(total, true);
    // The pile has to go before its flying copies appear at the same spot.
    clearMyXZChips();
    myXZChipToStack();
    setMyXZGoldNumConfirm(myConfirmed);
}

void WrcChipStack::nodeClear(lm::Node* node) {
    if (node) node->removeFromParent();
}

void WrcChipStack::myXZChipCancle() {
    if (lm::Node* pile = getChildByTag(kTagPile)) {
        for (lm::Node* chip : pile->getChildren()) {
            chip->stopAllActions();
            // The chips remove themselves after 0.3 s, not inside this loop, so the list being
            // walked does not change. A new bet placed sooner empties the pile and takes them away
            // early.
            chip->startAction(lm::act::sequence({lm::act::easeOut(lm::act::moveTo(0.3f, kCancelPoint), 2),
                                                 lm::act::callN([this](lm::Node* n) { nodeClear(n); })}));
        }
    }
    removeChildByTag(kTagMyGold, true);
    // Reset so that betting the same amount again gets past the equality test in refreashMyXZChip.
    m_myUnconfirmed = 0;
}

void WrcChipStack::clearMyXZGold() { removeChildByTag(kTagMyGold, true); }

void WrcChipStack::clear() {
    // Only amounts and chips are reset; the rectangles, the points and the drawn times stay valid
    // for the next use.
    m_lastOthers = m_pending = m_shownTotal = m_myUnconfirmed = m_myConfirmed = 0;
    m_dropsDone = m_dropsPerStep = 0;
    m_heapChips = 0;
    m_queue.clear();
    // Ends a waiting drop step, which would otherwise still run on the emptied stack.
    stopAllActions();
    removeAllChildren();
}

std::vector<lm::Node*> WrcChipStack::getDroppedChips() const {
    std::vector<lm::Node*> out;
    for (lm::Node* n : getChildren())
        if (n->getTag() == -1) out.push_back(n);
    return out;
}
