/*
 * Turns a table of offsets into screen positions, creates one stack per area and passes the
 * round's events on to the stacks. A bet starts in myXZChipRun as a flying chip, and when it lands
 * the area's stack is redrawn from the pending bet in WrcGameLogic. Totals arrive in one go at the
 * round's start and end, and stepped through totalXZPush while bets come in. A confirmation first
 * removes the chips still in the air, then hands each stack its area total and the user's own bet.
 */
#include "hall/components/WrcChipStackManager.h"

#include <cstdio>

#include "core/Audio.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStack.h"
#include "hall/components/WrcChips.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/MSG_WC_UserXZResult.h"
#include "hall/wire/MSG_WRJH_TSXZDataMsg.h"
#include "lm/Actions.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "utils/GameRandom.h"

namespace {

// Per area, from the centre: two chip rectangles (lower-left, size), the
// pile and my-gold point, the total point.
struct AreaLayout {
    float r1x, r1y, r1w, r1h;
    float r2x, r2y, r2w, r2h;
    float px, py;
    float tx, ty;
};

// Rows are indexed by area, so their order must match the area numbers used by the logic and the
// messages.
const AreaLayout kLayout[kWrcAreaCount] = {
    {-276, 35, 105, 66, -235, 17, 95, 70, -164, 18, -222, 85},
    {-122, 26, 246, 48, -132, -7, 268, 60, 120, 10, -83, 51},
    {142, 13, 88, 72, 170, 32, 112, 68, 268, 50, 180, 76},
    {173, -80, 132, 88, 240, -36, 118, 64, 308, -42, 202, -18},
    {0, -70, 155, 53, 5, -90, 162, 50, 142, -66, 50, -36},
    {-158, -70, 158, 52, -172, -90, 168, 48, -25, -66, -112, -32},
    {-320, -76, 148, 80, -368, -36, 122, 63, -198, -60, -280, 0},
};

bool validArea(int area) { return area >= 0 && area < kWrcAreaCount; }

}  // namespace

WrcChipStackManager* WrcChipStackManager::create() {
    auto* m = new WrcChipStackManager();
    // A failed init gives back the reference held from new. On success autorelease takes that
    // reference over, so the caller has to add the node to a parent or retain it.
    if (!m->init()) {
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool WrcChipStackManager::init() {
    setName("WrcChipStackManager");
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_centre = lm::Vec2(visible.width / 2, visible.height / 2);
    const float cx = m_centre.x, cy = m_centre.y;
    for (int a = 0; a < kWrcAreaCount; ++a) {
        const AreaLayout& l = kLayout[a];
        // Each area owns two neighbouring slots, so area 3 uses 6 and 7. On a 1136 x 640 display
        // the centre is (568, 320), and area 0's first rectangle starts at (292, 355).
        m_rects[2 * a] = lm::Rect(cx + l.r1x, cy + l.r1y, l.r1w, l.r1h);
        m_rects[2 * a + 1] = lm::Rect(cx + l.r2x, cy + l.r2y, l.r2w, l.r2h);
        m_pilePoints[a] = lm::Vec2(cx + l.px, cy + l.py);
        m_myGoldPoints[a] = m_pilePoints[a];
        m_totalPoints[a] = lm::Vec2(cx + l.tx, cy + l.ty);
    }
    for (int a = 0; a < kWrcAreaCount; ++a) {
        WrcChipStack* stack = WrcChipStack::create();
        // One missing stack fails the whole init, and create then returns null.
        if (!stack) return false;
        stack->setParentLogic(this);
        stack->setStackInfo(a, m_rects[2 * a], m_rects[2 * a + 1], m_totalPoints[a], m_myGoldPoints[a],
                            m_pilePoints[a]);
        // The stacks take the tags from 10 to 16, below the 20 of the flight container, and a
        // lower z order, so flying chips are drawn above them.
        addChild(stack, 10, kTagStackBase + a);
        m_stacks[a] = stack;
    }
    return true;
}

WrcChipStack* WrcChipStackManager::getStack(int area) const { return validArea(area) ? m_stacks[area] : nullptr; }

lm::Vec2 WrcChipStackManager::getMyGoldPoint(int area) const {
    return validArea(area) ? m_myGoldPoints[area] : m_centre;
}

void WrcChipStackManager::myXZChipRun(int chipIndex, int area) {
    if (!validArea(area)) return;
    lm::Node* flights = getChildByTag(kTagFlights);
    // The container is made on the first bet and kept. Later clears empty it but leave it in place
    // for the next chip.
    if (!flights) {
        flights = lm::Node::create();
        if (!flights) return;
        addChild(flights, 15, kTagFlights);
    }
    WrcChipSelect* select = m_parentLayer ? m_parentLayer->getWrcChipSlelect() : nullptr;
    // Without a chip selector the flight starts at the middle of the screen's width, at 62 + 50 =
    // 112 high.
    lm::Vec2 start = select ? select->getSelectChipPoint(chipIndex) : lm::Vec2(m_centre.x, 62);
    start.y += 50;
    lm::Sprite* chip = WrcChips::getSmallChipByIndx(chipIndex);
    if (!chip) return;
    chip->setPosition(start);
    // The tag carries the area to myXZChipRunEnd, which receives nothing but the node.
    flights->addChild(chip, 0, area);
    chip->startAction(lm::act::sequence({lm::act::easeIn(lm::act::moveTo(0.35f, m_pilePoints[area]), 0.35f),
                                         lm::act::callN([this](lm::Node* n) { myXZChipRunEnd(n); })}));
    Audio::getInstance()->playEffect("game_xz_0.ogg");
}

void WrcChipStackManager::myXZChipRunEnd(lm::Node* chip) {
    if (!chip) return;
    const int area = chip->getTag();
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // The stack gets the full pending bet, not this chip's value. After two quick taps of 1000 the
    // logic already holds 2000, so both landings show 2000 and nothing is counted twice.
    if (WrcChipStack* stack = getStack(area))
        if (logic) stack->refreashMyXZChip(logic->getMyXZGoldTmp(area));
    chip->removeFromParent();
}

void WrcChipStackManager::clearMyXZChipRun() {
    if (lm::Node* flights = getChildByTag(kTagFlights)) flights->removeAllChildren();
}

// Gives the same picture as the landings would, for all areas at once and without a flight.
void WrcChipStackManager::refreashXZChip() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    for (int a = 0; a < kWrcAreaCount; ++a)
        if (m_stacks[a]) m_stacks[a]->refreashMyXZChip(logic->getMyXZGoldTmp(a));
}

void WrcChipStackManager::myXZCancle() {
    // The flights go first, so no chip stays in the air over a bet that is being cancelled.
    clearMyXZChipRun();
    for (WrcChipStack* s : m_stacks)
        if (s) s->myXZChipCancle();
}

void WrcChipStackManager::clearMyXZGold() {
    for (WrcChipStack* s : m_stacks)
        if (s) s->clearMyXZGold();
}

void WrcChipStackManager::clearNoWinStack() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    const WrcRoundResult& result = logic->getGameResultData();
    // This goes by the area's own outcome, not by the user's result. Stacks with an outcome of 0
    // or more stay on the table.
    for (int a = 0; a < kWrcAreaCount; ++a)
        if (result.areaOutcome[a] < 0 && m_stacks[a]) m_stacks[a]->clear();
}

// The pointer must reach at least kWrcAreaCount values, in area order.
void WrcChipStackManager::setTotals(const int32_t* totals, bool stepped) {
    for (int a = 0; a < kWrcAreaCount; ++a)
        if (m_stacks[a]) m_stacks[a]->setTotalXZ(totals[a], stepped);
}

void WrcChipStackManager::gameStart() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) setTotals(logic->getGameStartData().areaTotals, false);
}

void WrcChipStackManager::gameEnd() {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) setTotals(logic->getGameEndData().areaTotals, false);
}

void WrcChipStackManager::totalXZPush(const MSG_WRJH_TSXZDataMsg& r) {
    // The voice needs more than 20 counted steps since the last push: 20 steps stay silent, 21
    // play one of the sounds picked by getRand(3).
    if (m_pushChipStepTime > kVoiceAfterSteps) {
        char voice[32];
        std::snprintf(voice, sizeof voice, "wrc_add_voice_%d.ogg", GameRandom::getRand(3));
        Audio::getInstance()->playEffect(voice);
    }
    // The count restarts on every push, spoken or not, so pushes that follow each other closely
    // stay without a voice.
    m_pushChipStepTime = 0;
    setTotals(r.areaTotals, true);
}

void WrcChipStackManager::myXZConfirmResult(const MSG_WC_UserXZResult& r) {
    clearMyXZChipRun();
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    bool full = false;
    for (int a = 0; a < kWrcAreaCount; ++a) {
        if (m_stacks[a]) m_stacks[a]->setMyXZConfirm(r.areaTotals[a], r.myBets[a]);
        // The flag limits the voice to one per confirmation: if areas 1 and 4 both stand at their
        // limit, area 1 triggers it and area 4 is skipped.
        if (!full && logic && r.myBets[a] == logic->getGameConfig().maxBet[a]) {
            full = true;
            Audio::getInstance()->playEffect("wrc_add_voice_full.ogg");
        }
    }
    Audio::getInstance()->playEffect("game_xz_1.ogg");
}

void WrcChipStackManager::resetStackStepTime() {
    for (WrcChipStack* s : m_stacks)
        if (s) s->resetStepRandTime();
}

void WrcChipStackManager::clear() {
    m_pushChipStepTime = 0;
    for (WrcChipStack* s : m_stacks)
        if (s) s->clear();
    clearMyXZChipRun();
}
