/*
 * Shows the community cards and runs the flips that open them. m_count is how many cards the board
 * should have and m_next the slot to open next; openPokerAnima and fanPaiEnd call each other in
 * turn until they meet. An animated step starts in gameStartData or newTurnData, which take a
 * token from the process manager, and ends in nextProgress, which hands that token back.
 * gameSceneData and setOpenedPokers lay cards at once and touch no token. The divination button
 * and its candidate cards mark slots that are still closed, and are cleared when new cards open.
 */
#include "table/components/CGameDeskPoker.h"

#include <algorithm>

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/FrameAnimate.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/cards/CGamePoker.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "table/wire/TableConst.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"

namespace {
// Pending steps of a board animation on this node (stopped by clear).
constexpr int kStepActionTag = 120;

void setOpacityDeep(lm::Node* n, uint8_t v) {
    // Sets the whole subtree one by one, so the parts inside a card get the same opacity as the
    // card itself.
    n->setOpacity(v);
    for (lm::Node* c : n->getChildren()) setOpacityDeep(c, v);
}
}  // namespace

CGameDeskPoker* CGameDeskPoker::create() {
    auto* d = new CGameDeskPoker();
    if (!d->init()) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool CGameDeskPoker::init() {
    initPokerPositon();
    return true;
}

void CGameDeskPoker::initPokerPositon() {
    m_cardSize = MyGuiUtils::spriteOr(CGamePoker::kFaceFrame, lm::Size(66, 88))->getContentSize();
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    const float a = m_cardSize.width + 10;
    // Four steps separate the outer centres, which puts slot 2 in the middle of the screen. With
    // cards 66 wide and a display of 800, the step is 76 and the centres are 248, 324, 400, 476
    // and 552.
    const float x0 = (v.width - 4 * a) / 2;
    for (int i = 0; i < kCards; ++i) m_pos[i] = lm::Vec2(x0 + i * a, v.height / 2);
}

lm::Vec2 CGameDeskPoker::getPokerPosition(int i) const { return m_pos[std::max(0, std::min(i, kCards - 1))]; }

// The slot the next card will take: with three cards open that is slot 3. A full board gives the
// last slot.
lm::Vec2 CGameDeskPoker::getNextPokerPosition() const { return getPokerPosition(m_count >= kCards ? 4 : m_count); }

void CGameDeskPoker::displayPoker(int i) {
    // A value below 1 means the slot holds no card.
    if (i < 0 || i >= kCards || m_cards[i] < 1) return;
    removeChildByTag(kTagCard + i);
    lm::Sprite* card = CGamePoker::getBigPoker(m_cards[i]);
    if (!card) return;
    card->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    card->setPosition(m_pos[i]);
    addChild(card, 2, kTagCard + i);
}

void CGameDeskPoker::gameSceneData(const uint8_t* p) {
    clear();
    if (!p) return;
    // The first byte is the number of open cards, and the cards follow from p[1]. The count is
    // capped so the loop stays inside the five slots.
    m_count = std::min<int>(p[0], kCards);
    // Nothing is left to flip, so the next turn starts at the first closed slot.
    m_next = m_count;
    for (int i = 0; i < m_count; ++i) {
        m_cards[i] = p[1 + i];
        displayPoker(i);
    }
}

void CGameDeskPoker::setOpenedPokers(const uint8_t* cards, int n) {
    clear();
    n = std::max(0, std::min(n, kCards));
    m_count = m_next = cards ? n : 0;
    for (int i = 0; i < m_count; ++i) {
        m_cards[i] = cards[i];
        displayPoker(i);
    }
}

void CGameDeskPoker::gameStartData(const uint8_t* p) {
    clear();
    // Must come before the early exit, because nextProgress hands this token back.
    m_stepToken = CGameTableLink::getProcessManager()->getStepToken();
    // A hand that starts with no open cards has no flip to wait for, so the step is finished here.
    if (!p || p[0] == 0) {
        nextProgress();
        return;
    }
    m_count = std::min<int>(p[0], kCards);
    setVisible(true);
    hideDJZBMenu();
    clearZBPoker();
    for (int i = 0; i < m_count; ++i) m_cards[i] = p[1 + i];
    openPokerAnima();
}

void CGameDeskPoker::newTurnData(const MSG_NewTurnStart* m) {
    if (!m) return;
    m_stepToken = CGameTableLink::getProcessManager()->getStepToken();
    setVisible(true);
    m_turnStarted = true;
    // The board never shrinks, whatever a record says.
    const int count = std::max(m_next, std::min<int>(m->openCount, kCards));
    m_count = count;
    // With three cards open, a record of four flips slot 3 alone. A record of three has nothing to
    // flip, and the step ends at once.
    if (m_next >= count) {
        nextProgress();
        return;
    }
    hideDJZBMenu();
    clearZBPoker();
    // The divination layer concerns a closed card, so it goes before the new one is turned.
    CGameTableLink::callLayer(CGameTableLink::kDJZBLayerDismiss);
    for (int i = 0; i < count; ++i) m_cards[i] = m->cards[i];
    openPokerAnima();
}

void CGameDeskPoker::openPokerAnima() {
    if (m_next < 0 || m_next >= kCards) return;
    auto* flip = dynamic_cast<lm::Sprite*>(getChildByTag(kTagFlip));
    if (flip) {
        // One flip sprite serves all slots. Stopping its old sequence keeps a pending fanPaiEnd
        // from firing as well and counting a slot twice.
        flip->stopAllActions();
    } else {
        flip = MyGuiUtils::spriteOr(CGamePoker::kBigBackFrame, m_cardSize);
        flip->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        addChild(flip, 1, kTagFlip);
    }
    flip->setPosition(m_pos[m_next]);
    flip->setVisible(true);
    std::vector<lm::Action*> steps = {lm::act::delay(kFlipDelay)};
    // If the animation cannot be had, the sequence is just the short delay and the callback, so
    // the card still opens and the step still ends.
    if (lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate("zmfanpai")) steps.push_back(a);
    steps.push_back(lm::act::callN([this](lm::Node* n) { fanPaiEnd(n); }));
    flip->startAction(lm::act::sequence(steps));
    Audio::getInstance()->playEffect("game_flipcard.ogg");
}

void CGameDeskPoker::fanPaiEnd(lm::Node* flip) {
    if (flip) flip->setVisible(false);
    // The card must be laid before m_next moves on, as m_next is still the slot just flipped.
    displayPoker(m_next);
    ++m_next;
    // More cards belong to this step. A three-card opening comes through here twice, with a wait
    // of 0.1 seconds before slot 1 and slot 2.
    if (m_next < m_count) {
        lm::Action* a =
            lm::act::sequence({lm::act::delay(flipGap(m_next)), lm::act::call([this] { openPokerAnima(); })});
        // The tag lets clear stop the wait; otherwise a flip could start on an emptied board.
        a->setTag(kStepActionTag);
        startAction(a);
        return;
    }
    // Reached once per step, after its last flip, so the hand type is checked against the full new
    // board.
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    if (logic->isMeInGame()) {
        CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
        if (CGamePlayerHandCard* mine = seats ? seats->getHandCardByViewId(0) : nullptr) mine->checkCardType();
        CGamePlayer* me = seats ? seats->getPlayerByViewId(0) : nullptr;
        GameDJData* dj = logic->getGameDJData();
        // The prop button needs a closed slot to sit on. With m_count at 3 it goes on slot 3; with
        // five cards there is none left.
        if (dj->isDJEnable(DJ_DIVINATION) && !dj->isDJUsedTimeOut(DJ_DIVINATION) && m_count <= 4 && me &&
            me->isPlayAndNotGiveUp())
            displayDJZBMenu(m_count);
    }
    if (m_count == kCards) {
        // The fifth card stays in view for kRiverWait before the step ends.
        lm::Action* a = lm::act::sequence({lm::act::delay(kRiverWait), lm::act::call([this] { nextProgress(); })});
        a->setTag(kStepActionTag);
        startAction(a);
    } else {
        nextProgress();
    }
}

void CGameDeskPoker::nextProgress() { CGameTableLink::getProcessManager()->finishStep(m_stepToken); }

void CGameDeskPoker::displayMaxCom(const uint8_t* best5) {
    // Stored even when no mask is drawn below, so getMaxCom returns the latest set. Null clears
    // it.
    for (int i = 0; i < kCards; ++i) m_maxCom[i] = best5 ? best5[i] : 0;
    if (!best5 || m_count <= 3) return;
    for (int i = 0; i < m_count; ++i) {
        bool inBest = false;
        for (int j = 0; j < 5; ++j) inBest = inBest || (m_cards[i] == best5[j]);
        lm::Node* card = getChildByTag(kTagCard + i);
        // A slot whose card has not been laid yet has nothing to mask.
        if (!card) continue;
        // Set both ways, so a later call with another best five also lifts masks that no longer
        // apply.
        CGamePoker::getDimMask(card, kTagMask, 0)->setVisible(!inBest);
    }
}

void CGameDeskPoker::displayDJZBMenu(int slot) {
    if (slot < 0 || slot >= kCards) return;
    // The button is made once and afterwards moved and hidden, never removed, which keeps the
    // cached pointer valid.
    if (!m_zbButton) {
        m_zbButton = lm::MenuItem::create([this](lm::Object*) { menuDJZB(); });
        m_zbButton->setContentSize(m_cardSize);
        m_zbButton->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        lm::Menu* menu = lm::Menu::create({m_zbButton});
        menu->setPosition(0, 0);
        addChild(menu);
    }
    m_zbButton->setPosition(m_pos[slot]);
    m_zbButton->setVisible(true);
    // A badge already there keeps its old slot. Call hideDJZBMenu, which removes it, before moving
    // the button elsewhere.
    if (getChildByTag(kTagZBBadge)) return;
    lm::Sprite* pulse = MyGuiUtils::spriteOr("game_dj_zb_02.png", m_cardSize);
    lm::Sprite* box = lm::Sprite::create();
    box->setContentSize(pulse->getContentSize());
    box->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    box->setPosition(m_pos[slot]);
    pulse->setAnchorPoint(lm::Vec2(0, 0));
    pulse->setPosition(0, 0);
    pulse->setOpacity(80);
    box->addChild(pulse, 2);
    lm::Sprite* icon = MyGuiUtils::spriteOr("game_dj_zb_01.png", lm::Size(40, 40));
    icon->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    icon->setPosition(pulse->getContentSize().width / 2, pulse->getContentSize().height / 2);
    box->addChild(icon, 1);
    addChild(box, 0, kTagZBBadge);
    pulse->startAction(lm::act::forever(lm::act::sequence({lm::act::fadeTo(0.6f, 255), lm::act::fadeTo(0.6f, 80)})));
}

void CGameDeskPoker::menuDJZB() { CGameTableLink::callLayer(CGameTableLink::kDJZBLayer); }

void CGameDeskPoker::hideDJZBMenu() {
    if (m_zbButton) m_zbButton->setVisible(false);
    removeChildByTag(kTagZBBadge);
}

void CGameDeskPoker::zbPokerDisplay(lm::Node* n) {
    if (n) n->setVisible(true);
}

void CGameDeskPoker::zbPokerHide(lm::Node* n) {
    if (n) n->setVisible(false);
}

void CGameDeskPoker::useDJZBResult(int slot, const uint8_t* cards) {
    // The slot must still be closed: with three cards open, 3 and 4 are accepted.
    if (!cards || slot < m_count || slot < 0 || slot >= kCards) return;
    hideDJZBMenu();
    clearZBPoker();
    int n = 0;
    // Counts the non-zero entries among three. The loop below then reads from the front, so the
    // candidates have to come before any zeros.
    for (int i = 0; i < 3; ++i) n += cards[i] != 0;
    // These helpers build a new action on each call, so no two cards share one.
    auto show = [this] { return lm::act::callN([this](lm::Node* c) { zbPokerDisplay(c); }); };
    auto hideA = [this] { return lm::act::callN([this](lm::Node* c) { zbPokerHide(c); }); };
    auto fades = [] { return lm::act::sequence({lm::act::fadeTo(0.2f, 150), lm::act::fadeTo(0.8f, 30)}); };
    for (int i = 0; i < n; ++i) {
        lm::Sprite* c = CGamePoker::getBigPoker(cards[i]);
        if (!c) c = MyGuiUtils::spriteOr(CGamePoker::kFaceFrame, m_cardSize);
        c->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
        c->setPosition(m_pos[slot]);
        setOpacityDeep(c, 100);
        c->setVisible(false);
        addChild(c, 1, kTagZBPoker + i);
        lm::Action* cycle = nullptr;
        // A single candidate stays visible and just pulses.
        if (n == 1) {
            c->setVisible(true);
            cycle = lm::act::sequence({fades(), lm::act::delay(0.2f)});
        } else if (n == 2) {
            // Two candidates take turns. One fade lasts 0.2 + 0.8 = 1 second, so card 0 has the
            // first second and card 1 the next, in loops of 2 seconds.
            cycle = i == 0 ? lm::act::sequence({show(), fades(), hideA(), lm::act::delay(1.f)})
                           : lm::act::sequence({lm::act::delay(1.f), show(), fades(), hideA()});
        } else {
            // Three candidates share a loop of 3 seconds: card 1 waits 1 second, shows for 1 and
            // waits 1 more. The delays must add up to the same total for each card, or they drift
            // and overlap.
            const float before = static_cast<float>(i), after = static_cast<float>(2 - i);
            std::vector<lm::Action*> s;
            if (before > 0) s.push_back(lm::act::delay(before));
            s.push_back(show());
            s.push_back(fades());
            s.push_back(hideA());
            if (after > 0) s.push_back(lm::act::delay(after));
            cycle = lm::act::sequence(s);
        }
        c->startAction(lm::act::forever(cycle));
    }
}

void CGameDeskPoker::clearZBPoker() {
    for (int i = 0; i < 3; ++i) removeChildByTag(kTagZBPoker + i);
}

void CGameDeskPoker::hide() {
    hideDJZBMenu();
    clearZBPoker();
    // The cards and counts are kept; clear resets them and makes the board visible again.
    setVisible(false);
}

void CGameDeskPoker::clear() {
    hideDJZBMenu();
    clearZBPoker();
    // Stops a waiting flip or a delayed nextProgress, which would otherwise act on the cleared
    // board.
    stopActionByTag(kStepActionTag);
    for (int i = 0; i < kCards; ++i) {
        removeChildByTag(kTagCard + i);
        m_cards[i] = 0;
        m_maxCom[i] = 0;
    }
    if (lm::Node* flip = getChildByTag(kTagFlip)) {
        // The flip sprite is kept for reuse, so its sequence has to be stopped or fanPaiEnd would
        // still run.
        flip->stopAllActions();
        flip->setVisible(false);
    }
    m_next = 0;
    m_count = 0;
    m_turnStarted = false;
    // A board hidden at a hand end without showdown is back for the next hand.
    setVisible(true);
}
