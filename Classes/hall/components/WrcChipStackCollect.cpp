/*
 * Puts a box with the won amount on each area where the user's result is positive, then flies the
 * boxes to the gold display. displayMyWinChip must come first: it creates the boxes and sets the
 * win flag, without which collectXZChipToMe returns at once. A keyed one-shot timer then leads to
 * collectRunEnd, which refreshes the gold and removes the boxes through clear.
 */
#include "hall/components/WrcChipStackCollect.h"

#include "core/Audio.h"
#include "hall/components/WrcChipStack.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/logic/WrcConst.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Actions.h"

namespace {
const char kCollectKey[] = "collectRunEnd";
}  // namespace

WrcChipStackCollect* WrcChipStackCollect::create() {
    auto* c = new WrcChipStackCollect();
    c->setName("WrcChipStackCollect");
    c->autorelease();
    return c;
}

lm::Node* WrcChipStackCollect::getMyXZGoldBox(int64_t amount) { return WrcChipStack::buildGoldBox(amount); }

lm::Node* WrcChipStackCollect::getMyGoldNumTxt(int64_t amount) { return WrcChipStack::getMyGoldNumTxt(amount); }

void WrcChipStackCollect::displayMyWinChip() {
    m_haveWin = false;
    m_haveLose = false;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    WrcChipStackManager* stacks = m_parentLayer ? m_parentLayer->getWrcChipStackManager() : nullptr;
    const WrcRoundResult& result = logic->getGameResultData();
    for (int a = 0; a < kWrcAreaCount; ++a) {
        const int32_t r = result.myResult[a];
        if (r < 0) m_haveLose = true;
        // A result of 0 gives no box and sets neither flag, while a loss has already been recorded
        // above.
        if (r <= 0) continue;
        lm::Node* box = getMyXZGoldBox(r);
        if (!box) continue;
        box->setAnchorPoint(lm::Vec2(1, 0.5f));
        if (stacks) box->setPosition(stacks->getMyGoldPoint(a));
        addChild(box);
        box->startAction(lm::act::sequence({lm::act::scaleTo(0.3f, 1.3f), lm::act::scaleTo(0.2f, 1.0f)}));
        m_haveWin = true;
    }
}

void WrcChipStackCollect::collectXZChipToMe() {
    if (!m_haveWin) return;
    WrcDeskInfo* desk = m_parentLayer ? m_parentLayer->getWrcDeskInfo() : nullptr;
    const lm::Vec2 target = desk ? desk->getMyGoldPoint() : lm::Vec2(0, 0);
    for (lm::Node* box : getChildren()) {
        // The boxes are anchored at their right edge, so the width is added to bring the left edge
        // onto the target: a box 80 wide sent to x = 200 ends at 280 and covers 200 to 280.
        const lm::Vec2 to(target.x + box->getContentSize().width, target.y);
        box->startAction(lm::act::sequence({lm::act::moveBy(0.3f, lm::Vec2(0, 20)), lm::act::delay(0.2f),
                                            lm::act::easeOut(lm::act::moveTo(0.8f, to), 1.5f)}));
    }
    // The three moves take 0.3 + 0.2 + 0.8 = 1.3 s, which equals kCollectTime, so the timer fires
    // as the boxes arrive. Change both together.
    scheduleOnce([this](float dt) { collectRunEnd(dt); }, kCollectTime, kCollectKey);
}

void WrcChipStackCollect::collectRunEnd(float) {
    if (WrcGameLogic* logic = WrcGameLogic::peekInstance()) logic->refreashMyGold();
    clear();
    Audio::getInstance()->playEffect("wrc_gold_add.ogg");
}

void WrcChipStackCollect::clear() {
    // A clear during the flight also cancels the pending collectRunEnd, so neither its gold
    // refresh nor its sound follows.
    unscheduleAllCallbacks();
    stopAllActions();
    removeAllChildren();
    m_haveWin = false;
    m_haveLose = false;
}
