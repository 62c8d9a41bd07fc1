/*
 * Shows the two cards of one seat from the deal to the showdown. A landing card enters at
 * sendCardArrive: a known card at view 0 is flipped through sendCardFlip and sendCardOpen, and any
 * other is added directly. Cards, backs and the type label are children found by tag, placed from
 * positions that changeViewID computes, so the view must be set before cards are added. The
 * showdown runs as timed steps from displayStart through displayMove_1 to displayMove_2, with
 * fanPaiEnd uncovering the faces of the other views. clear removes the cards and their data for
 * the next hand.
 */
#include "table/seats/CGamePlayerHandCard.h"

#include <cstdio>
#include <vector>

#include "core/Audio.h"
#include "core/Settings.h"
#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/FrameCache.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "state/GameData.h"
#include "table/cards/CGamePoker.h"
#include "table/cards/_CardTypeCombData.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"

namespace {

const char* const kSendCardSound = "game_sendcard.ogg";

// The frame animation, or nothing when it is not loaded.
lm::Action* animationOrNothing(const std::string& name) {
    lm::FrameAnimate* anim = AnimatePacker::getInstance()->getAnimate(name);
    // A delay of 0 takes the place of a missing animation, so the sequence still reaches the
    // callback behind it.
    return anim ? static_cast<lm::Action*>(anim) : lm::act::delay(0);
}

}  // namespace

CGamePlayerHandCard* CGamePlayerHandCard::create() {
    auto* h = new CGamePlayerHandCard();
    if (!h->init()) {
        delete h;
        return nullptr;
    }
    h->autorelease();
    return h;
}

// Views from 1 up to the result have their cards left of the seat centre, higher ones to the
// right. With 9 seats that is views 1 to 4 against 5 to 8.
int CGamePlayerHandCard::lastLeftView(int seatCount) {
    if (seatCount == 5) return 2;
    if (seatCount == 6) return 3;
    return 4;
}

// Derives both card positions from the seat position and the view. For a seat at (200, 100), view
// 0 gets (274, 75) and (284, 75), and view 1 gets (155, 67) and (161, 67). Without a manager 9
// seats are assumed.
void CGamePlayerHandCard::computePositions() {
    const float x = m_seatPos.x, y = m_seatPos.y;
    const int left = lastLeftView(m_parentLogic ? m_parentLogic->getMaxPlayerNum() : 9);
    if (m_playerViewID == 0) {
        m_cardPos[0] = lm::Vec2(x + 74, y - 25);
        m_cardPos[1] = m_cardPos[0] + lm::Vec2(10, 0);
        return;
    }
    if (m_playerViewID <= left)
        m_cardPos[0] = lm::Vec2(x - 45, y - 33);
    else
        m_cardPos[0] = lm::Vec2(x + 41, y - 33);
    m_cardPos[1] = m_cardPos[0] + lm::Vec2(6, 0);
}

void CGamePlayerHandCard::changeViewID(int view) {
    const int old = m_playerViewID;
    m_playerViewID = view;
    m_seatPos = m_parentLogic ? m_parentLogic->getPlayerPos(view) : lm::Vec2();
    computePositions();
    for (int i = 0; i < m_cardNum && i < kCards; ++i) {
        // View 0 shows faces and the other views small backs, so a change to or from view 0 needs
        // new sprites. Between two other views moving the card is enough.
        if (old == 0 || view == 0) {
            addCard(i);
        } else if (lm::Node* card = getChildByTag(kTagCard + i)) {
            card->setPosition(m_cardPos[i]);
        }
    }
}

lm::Vec2 CGamePlayerHandCard::getPosition(int i) const { return validIndex(i) ? m_cardPos[i] : lm::Vec2(); }

void CGamePlayerHandCard::setCardData(const uint8_t* two) {
    // A null pointer sets both cards to 0, which the rest of the class treats as not known.
    for (int i = 0; i < kCards; ++i) m_cardData[i] = two ? two[i] : 0;
}

void CGamePlayerHandCard::setMaxCardCom(const uint8_t* five) {
    for (int i = 0; i < kBest; ++i) m_maxCardCom[i] = five ? five[i] : 0;
}

void CGamePlayerHandCard::placeCard(int i, lm::Sprite* card) {
    // The old card goes even when the new sprite is null, which leaves the slot empty.
    removeChildByTag(kTagCard + i);
    if (!card) return;
    card->setAnchorPoint(lm::Vec2(0.5f, 0));
    card->setPosition(m_cardPos[i]);
    card->setRotation(cardRotation(i));
    addChild(card, 5 + i, kTagCard + i);
}

void CGamePlayerHandCard::addCard(int i) {
    if (!validIndex(i)) return;
    placeCard(i, m_playerViewID != 0 ? CGamePoker::getSmallPokerBK() : CGamePoker::getMidPoker(m_cardData[i]));
}

void CGamePlayerHandCard::addAllCard(uint8_t a, uint8_t b) {
    // clear zeroes the card data, so it has to run before the new values are stored, and those
    // must be in place before addCard reads them.
    clear();
    m_cardData[0] = a;
    m_cardData[1] = b;
    addCard(0);
    addCard(1);
    m_cardNum = 2;
}

void CGamePlayerHandCard::sendCardArrive(int i) {
    // After a fold, cards still in the air are dropped when they land. clear resets the flag for
    // the next hand.
    if (m_giveUp || !validIndex(i)) return;
    if (m_playerViewID == 0 && m_cardData[i] != 0)
        sendCardFlip(i);
    else
        addCard(i);
}

void CGamePlayerHandCard::sendCardFlip(int i) {
    if (!validIndex(i)) return;
    removeChildByTag(kTagBack + i);
    lm::Sprite* back = CGamePoker::getMidPokerBK();
    // Without a back to animate the card is opened at once, so the face still appears.
    if (!back) {
        sendCardOpen(i);
        return;
    }
    back->setAnchorPoint(lm::Vec2(0.5f, 0));
    back->setPosition(m_cardPos[i]);
    back->setRotation(cardRotation(i));
    addChild(back, 5 + i, kTagBack + i);
    back->startAction(
        lm::act::sequence({animationOrNothing("zmfanpai"), lm::act::call([this, i] { sendCardOpen(i); })}));
}

void CGamePlayerHandCard::sendCardOpen(int i) {
    if (!validIndex(i)) return;
    addCard(i);
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    GameData* data = GameData::getInstance();
    CGamePlayer* mine = m_parentLogic ? m_parentLogic->getPlayerByViewId(0) : nullptr;
    // The second card completes the hand, so the menu and the first rating wait for i == 1. A
    // non-null mine also proves that m_parentLogic is set, which is why the next line uses it
    // without a test.
    if (i == 1 && data->getEnterGameType() == 0 && !data->getNewHandTeach() && logic->getGameDJData()->isDJEnable(1) &&
        logic->getGameStatus() == DravoGameLogic::kStatusPlaying && logic->isMeInGame() && mine &&
        mine->isPlayAndNotGiveUp()) {
        DravoGameLayer* layer = m_parentLogic->getParentLayer();
        if (CGamePlayMenu* menu = layer ? layer->getGamePlayMenu() : nullptr) menu->displayMenuDJHP();
        checkCardType();
    }
    // Removed after the face has been added, so the slot is not empty in between.
    removeChildByTag(kTagBack + i);
}

// Rates the two own cards together with the opened board cards and shows the type label. It does
// nothing while a card is unknown or fewer than five are available, so three opened cards are the
// first that count.
void CGamePlayerHandCard::checkCardType() {
    if (m_cardNum < kCards || m_cardData[0] == 0 || m_cardData[1] == 0) return;
    DravoGameLayer* layer = m_parentLogic ? m_parentLogic->getParentLayer() : nullptr;
    CGameDeskPoker* board = layer ? layer->getGameDeskPoker() : nullptr;
    if (!board) return;
    int opened = board->getOpenedPokerNum();
    // Bounds the writes into list, which has room for the two own cards and five more.
    if (opened > CGameDeskPoker::kCards) opened = CGameDeskPoker::kCards;
    const int n = opened + kCards;
    if (n < 5) return;
    uint8_t list[7] = {m_cardData[0], m_cardData[1]};
    for (int i = 0; i < opened; ++i) list[kCards + i] = board->getPokerData(i);
    _CardTypeCombData result{};
    CGamePoker::CalcCardType(list, n, result);
    // With exactly five cards all of them form the hand and there is nothing to dim. With six or
    // seven, the cards outside the best five are dimmed here and on the board.
    if (n != 5 && result.count == 5) {
        setMaxCardCom(result.cards);
        displayMaxCom();
        board->displayMaxCom(result.cards);
    }
    char name[40];
    // The picture number is one below the type, so type 8 shows game_poker_type_7.png.
    std::snprintf(name, sizeof name, "game_poker_type_%d.png", static_cast<int>(result.type) - 1);
    lm::Sprite* label = lm::Sprite::createWithFrameName(name);
    if (!label) {
        removeChildByTag(kTagLabel);
    } else {
        lm::Node* holder = getChildByTag(kTagLabel);
        if (holder) {
            // The background is kept between ratings and just the text picture on it is replaced.
            holder->removeAllChildren();
        } else {
            holder = MyGuiUtils::spriteOr("game_poker_type_BG.png", lm::Size(0, 0));
            if (holder) {
                holder->setAnchorPoint(lm::Vec2(0, 1));
                holder->setPosition(m_cardPos[0].x - 36, m_cardPos[0].y);
                addChild(holder, 1, kTagLabel);
            }
        }
        if (holder) {
            label->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            label->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(label);
        }
    }
    if (result.type >= 8) Settings::getInstance()->setHaveBigCardType(true);
}

void CGamePlayerHandCard::setDim(lm::Node* card, bool on) {
    // Switching off a card that has no mask returns early, so no mask is requested merely to be
    // hidden.
    if (!card || (!on && !card->getChildByTag(kTagDim))) return;
    CGamePoker::getDimMask(card, kTagDim, 0)->setVisible(on);
}

void CGamePlayerHandCard::hideDisplay() {
    for (int i = 0; i < m_cardNum && i < kCards; ++i) setDim(getChildByTag(kTagCard + i), true);
}

void CGamePlayerHandCard::displayMaxCom() {
    for (int i = 0; i < m_cardNum && i < kCards; ++i) {
        bool inBest = false;
        // A 0 in m_maxCardCom is an empty place and must not match a card whose value is still
        // unknown.
        for (uint8_t b : m_maxCardCom) inBest = inBest || (b != 0 && b == m_cardData[i]);
        setDim(getChildByTag(kTagCard + i), !inBest);
    }
}

// The flag is set for every view, so later cards are refused, but view 0 keeps its cards on
// screen. For the other views the cards fly to the screen centre and fade out.
void CGamePlayerHandCard::giveUp() {
    m_giveUp = true;
    if (m_playerViewID <= 0 || m_cardNum == 0) return;
    const lm::Size vs = lm::Stage::instance().getDisplaySize();
    // The cards are children of this node, so the screen centre has to be converted into its
    // coordinates.
    const lm::Vec2 centre = toLocal(lm::Vec2(vs.width / 2, vs.height / 2));
    bool first = true;
    for (int i = 0; i < kCards; ++i) {
        lm::Node* card = getChildByTag(kTagCard + i);
        if (!card) continue;
        card->stopAllActions();
        card->setRotation(0);
        std::vector<lm::Action*> steps = {
            lm::act::delay(0.2f),
            lm::act::spawn({lm::act::fadeOut(0.8f), lm::act::easeIn(lm::act::moveTo(0.8f, centre), 0.8f)})};
        // Both cards take the same 1.0 s, and giveUpEnd removes the two together, so one callback
        // is enough.
        if (first) steps.push_back(lm::act::call([this] { giveUpEnd(); }));
        first = false;
        card->startAction(lm::act::sequence(steps));
    }
}

void CGamePlayerHandCard::giveUpEnd() {
    removeChildByTag(kTagCard);
    removeChildByTag(kTagCard + 1);
    m_cardNum = 0;
}

// Stacks the cards before they are spread. For a seat at (200, 100) the first card is put at (159,
// 100) and the second at (171, 100), which then slides onto the first in 0.3 s. Both cards must be
// present, otherwise nothing starts.
void CGamePlayerHandCard::displayStart() {
    removeChildByTag(kTagLabel);
    lm::Node* c0 = getChildByTag(kTagCard);
    lm::Node* c1 = getChildByTag(kTagCard + 1);
    if (!c0 || !c1) return;
    const lm::Vec2 t(m_seatPos.x - 41, m_seatPos.y);
    for (lm::Node* c : {c0, c1}) {
        c->stopAllActions();
        c->removeChildByTag(kTagDim);
        c->setRotation(0);
        c->setAnchorPoint(lm::Vec2(0, 0.5f));
    }
    c0->setPosition(t);
    c1->setPosition(t.x + 12, t.y);
    c1->startAction(lm::act::sequence({lm::act::moveTo(0.3f, t), lm::act::call([this] { displayMove_1(); })}));
}

void CGamePlayerHandCard::displayMove_1() {
    lm::Node* c0 = getChildByTag(kTagCard);
    if (!c0) return;
    const lm::Vec2 p = c0->getPosition();
    const lm::Vec2 to(p.x + 30, p.y);
    // The cards at view 0 already show their faces, so they are just spread out.
    if (m_playerViewID == 0) {
        if (lm::Node* c1 = getChildByTag(kTagCard + 1))
            c1->startAction(lm::act::sequence({lm::act::moveTo(0.6f, to), lm::act::call([this] { displayMove_2(); })}));
        return;
    }
    // The other views had small backs, so both cards are rebuilt as faces from m_cardData, which
    // must hold the real values by now. They stay invisible under the turning backs until
    // fanPaiEnd.
    for (int i = 0; i < kCards; ++i) {
        removeChildByTag(kTagCard + i);
        lm::Sprite* face = CGamePoker::getMidPoker(m_cardData[i]);
        if (!face) continue;
        face->setAnchorPoint(lm::Vec2(0, 0.5f));
        face->setPosition(p);
        face->setVisible(false);
        addChild(face, 5 + i, kTagCard + i);
    }
    // Looked up again because the loop above replaced the sprite. It moves while still invisible,
    // so it is already under way when the faces appear.
    if (lm::Node* c1 = getChildByTag(kTagCard + 1))
        c1->startAction(lm::act::sequence({lm::act::moveTo(0.6f, to), lm::act::call([this] { displayMove_2(); })}));
    for (int j = 0; j < kCards; ++j) {
        removeChildByTag(kTagBack + j);
        lm::Sprite* back = CGamePoker::getMidPokerBK();
        if (!back) {
            // Without the first back no callback would run, so the faces are uncovered directly.
            if (j == 0) fanPaiEnd();
            continue;
        }
        back->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        back->setPosition(p.x + 25 + 12 * j, p.y);
        addChild(back, 5 + j, kTagBack + j);
        std::vector<lm::Action*> steps = {lm::act::delay(0.06f), animationOrNothing("grfanpai")};
        // One callback is enough, because fanPaiEnd removes both backs and shows both faces.
        if (j == 0) steps.push_back(lm::act::call([this] { fanPaiEnd(); }));
        back->startAction(lm::act::sequence(steps));
    }
}

// Lets the second card settle: it had moved to 30 units from the first and comes back to 27.
void CGamePlayerHandCard::displayMove_2() {
    lm::Node* c1 = getChildByTag(kTagCard + 1);
    if (c1) c1->startAction(lm::act::moveTo(0.2f, lm::Vec2(c1->getPositionX() - 3, c1->getPositionY())));
}

void CGamePlayerHandCard::fanPaiEnd() {
    removeChildByTag(kTagBack);
    removeChildByTag(kTagBack + 1);
    for (int i = 0; i < kCards; ++i)
        if (lm::Node* c = getChildByTag(kTagCard + i)) c->setVisible(true);
}

// Replaces one card of view 0 and fades the new face in. The value is stored first, because
// checkCardType rates the hand from m_cardData.
void CGamePlayerHandCard::changeCard(int i, uint8_t card) {
    if (m_playerViewID != 0 || !validIndex(i)) return;
    m_cardData[i] = card;
    lm::Sprite* face = CGamePoker::getMidPoker(card);
    placeCard(i, face);
    if (face) {
        face->setOpacity(50);
        face->startAction(lm::act::fadeTo(0.3f, 255));
    }
    Audio::getInstance()->playEffect(kSendCardSound);
    checkCardType();
}

// Shows one card of another player, large at first and then shrunk from scale 0.8 to 0.42. The
// value is not stored in m_cardData, so a later addCard on this slot draws a back again.
void CGamePlayerHandCard::setTSCard(int i, uint8_t card) {
    if (m_playerViewID < 1 || !validIndex(i)) return;
    lm::Sprite* face = CGamePoker::getBigPoker(card);
    placeCard(i, face);
    if (face) {
        face->setScale(0.8f);
        face->setOpacity(100);
        face->startAction(lm::act::sequence({lm::act::fadeTo(0.6f, 255), lm::act::scaleTo(0.25f, 0.42f)}));
    }
    Audio::getInstance()->playEffect(kSendCardSound);
}

// Also lifts the fold flag, so cards are accepted again. The view and the card positions stay
// valid for the next deal.
void CGamePlayerHandCard::clear() {
    for (int tag : {kTagCard, kTagCard + 1, kTagBack, kTagBack + 1, kTagLabel}) removeChildByTag(tag);
    m_cardData[0] = m_cardData[1] = 0;
    for (uint8_t& b : m_maxCardCom) b = 0;
    m_cardNum = 0;
    m_giveUp = false;
}
