/*
 * Deals cards one by one as flying sprites. Each sprite runs two timers: one sends the next card
 * through sendNextCard, the other lands this one through sendCardArrive. The deal ends when the
 * last card has been sent and no sprite is left, and finishDeal then ends the process step whose
 * token was taken at the start.
 */
#include "table/seats/CGamePlaySendCard.h"

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/cards/CGamePoker.h"
#include "table/logic/CGameProcessManager.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"

namespace {

CGamePlayerManage* seatsOf(DravoGameLayer* layer) { return layer ? layer->getGamePlayerManage() : nullptr; }

}  // namespace

CGamePlaySendCard* CGamePlaySendCard::create() {
    auto* s = new CGamePlaySendCard();
    s->autorelease();
    return s;
}

// The gap shrinks as the table fills: 3 players give 0.3, 6 give 0.25 and 7 give 0.2.
float CGamePlaySendCard::gapForPlayers(int players) {
    if (players <= 3) return 0.3f;
    if (players <= 6) return 0.25f;
    return 0.2f;
}

void CGamePlaySendCard::sendPlayerCardStart(int view) {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    if (!seats) return;
    // Taken at the start so that finishDeal names this deal's step even if the manager has moved
    // on.
    m_stepToken = CGameTableLink::getProcessManager()->getStepToken();
    setSendCardTimeSpace(gapForPlayers(seats->getGameInPlayerNum()));
    m_dealing = true;
    m_lastSent = false;
    sendCardToPlayer(view);
}

void CGamePlaySendCard::sendCardToPlayer(int view) {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    CGamePlayerHandCard* hand = seats ? seats->getHandCardByViewId(view) : nullptr;
    if (!hand || view < 0 || view >= CGamePlayerManage::kSeats) return;
    const int c = hand->getCardNum();
    if (c < 0 || c >= CGamePlayerHandCard::kCards) return;
    lm::Sprite* card = view != 0 ? CGamePoker::getSmallPokerBK() : CGamePoker::getMidPokerBK();
    // An empty sprite stands in for a missing picture, because the sprite's actions are what carry
    // the deal forward.
    if (!card) card = lm::Sprite::create();
    if (!card) return;
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    // The hand slot's position is converted to world and then to this node's space, since the card
    // flies as a child of this node.
    const lm::Vec2 target = toLocal(hand->toWorld(hand->getPosition(c)));
    card->setAnchorPoint(lm::Vec2(0.5f, 0));
    card->setPosition(toLocal(lm::Vec2(vs.width / 2, vs.height / 2)));
    if (view != 0) card->setRotation(c == 0 ? -5.0f : 8.0f);
    card->setOpacity(15);
    // The tag packs seat and card index: view 3, second card, gives base + 7, and later 7 / 2 = 3
    // and 7 % 2 = 1.
    addChild(card, 0, kTagFlyBase + 2 * view + c);
    // Counts cards sent, not landed; sendNextCard relies on it to see when a seat has both.
    hand->setCardNum(c + 1);
    card->startAction(lm::act::spawn({
        lm::act::fadeIn(kFlyTime),
        lm::act::easeIn(lm::act::moveTo(kFlyTime, target), 0.5f),
        lm::act::sequence(
            {lm::act::delay(m_sendCardTimeSpace), lm::act::callN([this](lm::Node* n) { sendNextCard(n); })}),
        lm::act::sequence({lm::act::delay(kFlyTime), lm::act::callN([this](lm::Node* n) { sendCardArrive(n); })}),
    }));
    Audio::getInstance()->playEffect("game_sendcard.ogg");
}

void CGamePlaySendCard::sendNextCard(lm::Node* card) {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    if (!card || !seats) return;
    const int view = (card->getTag() - kTagFlyBase) / 2;
    const int next = seats->getNextGameInPlayerViewId(view);
    CGamePlayerHandCard* hand = seats->getHandCardByViewId(next);
    // With two seats the cards go first, second, first, second; the next seat is then the first
    // again, which already has two, so the deal stops.
    if (!hand || hand->getCardNum() > 1) {
        m_lastSent = true;
        return;
    }
    sendCardToPlayer(next);
}

void CGamePlaySendCard::sendCardArrive(lm::Node* card) {
    if (!card) return;
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    const int view = (card->getTag() - kTagFlyBase) / 2;
    const int index = (card->getTag() - kTagFlyBase) % 2;
    CGamePlayer* seat = seats ? seats->getPlayerByViewId(view) : nullptr;
    // If the seat is no longer playing, the card is removed without being shown in the hand.
    if (seat && seat->getPlaying())
        if (CGamePlayerHandCard* hand = seats->getHandCardByViewId(view)) hand->sendCardArrive(index);
    card->removeFromParent();
    // Tested after the removal, so the landing card no longer counts as a child.
    if (m_dealing && m_lastSent && getChildrenCount() == 0) finishDeal();
}

void CGamePlaySendCard::finishDeal() {
    m_dealing = false;
    m_lastSent = false;
    // Only the deal's own step ends here; a deal that outran its step's time
    // limit leaves the step that followed alone.
    CGameTableLink::getProcessManager()->finishStep(m_stepToken);
}

void CGamePlaySendCard::clear() {
    // A cleared deal (hand over, table reset) has no step left to end.
    m_dealing = false;
    m_lastSent = false;
    removeAllChildren();
}
