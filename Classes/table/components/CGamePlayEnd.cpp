/*
 * Plays the end of a hand: it sorts the result into winners and pots, shows the winning overlay,
 * then pays the winners one after another. setGameEndData() has to come first, as the display and
 * the payout read the tables it fills. The payout drives itself with two timers per winner, one
 * that shows the gold and advances m_catchIndex and one that starts the next winner, and it
 * finishes the process step after the last. Result tables are indexed by chair for payment and by
 * view for drawing, so the code converts between the two.
 */
#include "table/components/CGamePlayEnd.h"

#include "core/Audio.h"
#include "lm/Actions.h"
#include "lm/ColorLayer.h"
#include "lm/FrameAnimate.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/cards/CGamePoker.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayChizi.h"
#include "table/components/CGamePlayChiziManage.h"
#include "table/components/CGamePlayEndWinPlayer.h"
#include "table/components/CGamePlayEndWinType.h"
#include "table/logic/CGameTableLink.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayer.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/AnimatePacker.h"
#include "utils/MyGuiUtils.h"

namespace {

constexpr int kPayoutActionTag = 140;

CGamePlayerManage* seatsOf(DravoGameLayer* l) { return l ? l->getGamePlayerManage() : nullptr; }

CGamePlayChiziManage* potsOf(DravoGameLayer* l) {
    return l ? dynamic_cast<CGamePlayChiziManage*>(l->getChildByTag(30)) : nullptr;
}

void addStar(lm::Node* parent, const lm::Vec2& p, float scale, float delay, CGamePlayEnd* owner) {
    lm::Sprite* star = lm::Sprite::create();
    star->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    star->setPosition(p);
    star->setScale(scale);
    parent->addChild(star, 1);
    // Wait, play the frames if the animation exists, then remove the star; without an animation
    // the star is still removed after its delay.
    std::vector<lm::Action*> steps = {lm::act::delay(delay)};
    if (lm::FrameAnimate* a = AnimatePacker::getInstance()->getAnimate("game_play_star")) steps.push_back(a);
    steps.push_back(lm::act::callN([owner](lm::Node* n) { owner->nodeClear(n); }));
    star->startAction(lm::act::sequence(steps));
}

}  // namespace

CGamePlayEnd* CGamePlayEnd::create() {
    auto* e = new CGamePlayEnd();
    if (!e->init()) {
        delete e;
        return nullptr;
    }
    e->autorelease();
    return e;
}

bool CGamePlayEnd::init() {
    m_visible = lm::Stage::instance().getDisplaySize();
    setVisible(false);
    return true;
}

void CGamePlayEnd::addWinPlayerChairId(int chair) {
    // A chair that wins several pots is listed once and gets all its pots in a single turn. Order
    // follows the pots, main pot winners first.
    for (int i = 0; i < m_winCount; ++i)
        if (m_winners[i] == chair) return;
    if (m_winCount < kMaxWinners) m_winners[m_winCount++] = chair;
}

void CGamePlayEnd::setGameEndData(const MSG_GameEnd* end) {
    if (!end) return;
    m_end = *end;
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    for (int v = 0; v < 9; ++v) {
        m_firstFlag[v] = 0;
        m_firstWin[v] = 0;
    }
    const int potCount = end->potCount > 9 ? 9 : end->potCount;
    const MSG_GameEnd::PotWinners& pot0 = end->winners[0];
    // Without pots there are no main winners, and the entry for pot 0 is left unread.
    const int n0 = potCount > 0 ? (pot0.count > 9 ? 9 : pot0.count) : 0;
    for (int k = 0; k < n0; ++k) {
        const int c = pot0.chairs[k];
        const int view = c < 9 ? logic->getViewIdByChairId(c) : -1;
        if (view < 0 || view >= 9) continue;  // a chair without a seat has no view
        // Message data is by chair, these two tables by view: if chair 4 sits at view 0,
        // m_firstFlag[0] is set and the amount comes from win[4].
        m_firstFlag[view] = 1;
        m_firstWin[view] = end->win[c];
    }
    m_winType = 0;
    if (n0 > 0 && pot0.chairs[0] < 9) m_winType = end->handType[pot0.chairs[0]];
    m_endKind = end->endKind;
    for (int c = 0; c < 9; ++c) m_potCount[c] = 0;
    m_winCount = 0;
    // Back to zero so that the next catchBCToPlayer() takes a new step token.
    m_catchIndex = 0;
    m_localWon = false;
    CGamePlayChiziManage* pots = potsOf(m_parentLayer);
    // Every chair that wins anything is paid, even from a pot beyond the four
    // drawn ones; chip flights stay with the drawn pots.
    for (int i = 0; i < potCount; ++i) {
        const MSG_GameEnd::PotWinners& pw = end->winners[i];
        const int n = pw.count > 9 ? 9 : pw.count;
        for (int k = 0; k < n; ++k) {
            const int c = pw.chairs[k];
            // Also keeps c inside the tables below, which are indexed by chair.
            if (c >= 9 || end->win[c] <= 0) continue;
            addWinPlayerChairId(c);
            // A chair that wins pots 0 and 5 enters m_winners once and gets the list {0}, so it is
            // paid but just pot 0 sends chips.
            if (i < kDrawnPots && m_potCount[c] < kDrawnPots) m_potList[c][m_potCount[c]++] = i;
        }
        // The share is worked out from the gold the pot holds at this moment, so the pots must
        // already show their final amounts.
        if (i < kDrawnPots && pots)
            if (CGamePlayChizi* p = pots->getChizi(i)) p->setPlayersCatchChip(n);
    }
    // View 0 is the local player's seat.
    m_localWon = m_firstFlag[0] != 0;
}

bool CGamePlayEnd::isPlayerFirstWinByViewId(int view) const {
    // An end kind below 2 has no winner overlays, so this answers false and callers fall back to
    // the seat's own player node.
    if (m_endKind < 2 || view < 0 || view >= 9) return false;
    return m_firstFlag[view] != 0;
}

int CGamePlayEnd::getPotListEntry(int chair, int i) const {
    if (chair < 0 || chair >= 9 || i < 0 || i >= m_potCount[chair]) return -1;
    return m_potList[chair][i];
}

void CGamePlayEnd::winPlayerDisplay() {
    bool big = false;
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    if (m_endKind >= 2) {
        lm::ColorLayer* dim = lm::ColorLayer::create(lm::Color4(0, 0, 0, 128), m_visible.width, m_visible.height);
        addChild(dim, 1, kTagDim);
        // Set in this branch alone, so the plain ending plays the normal win sound whatever the
        // hand type.
        big = m_winType > 6;
        for (int v = 0; v < 9; ++v) {
            // A main pot winner without a positive amount gets no overlay, which is why callers of
            // getFirstWinPlayer() check for null.
            if (!m_firstFlag[v] || m_firstWin[v] <= 0) continue;
            CGamePlayEndWinPlayer* w = CGamePlayEndWinPlayer::create(this);
            w->setWinPlayer(v, big);
            addChild(w, 2, kTagWinPlayer + v);
        }
        CGameDeskPoker* board = m_parentLayer ? m_parentLayer->getGameDeskPoker() : nullptr;
        for (int i = 0; i < 5 && board; ++i) {
            // Board slots that yield no sprite are skipped, so later lookups by kTagBigCard + i
            // must allow for gaps.
            lm::Sprite* c = CGamePoker::getBigPoker(board->getPokerData(i));
            if (!c) continue;
            c->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            c->setPosition(board->getPokerPosition(i));
            addChild(c, 5, kTagBigCard + i);
        }
    } else {
        for (int v = 0; v < 9 && seats; ++v)
            if (m_firstFlag[v])
                if (CGamePlayer* p = seats->getPlayerByViewId(v)) p->winDisplay();
        if (m_localWon) {
            lm::Sprite* won = MyGuiUtils::spriteOr("game_play_jiesuan_px_11.png", lm::Size(260, 90));
            won->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
            won->setPosition(m_visible.width / 2, m_visible.height / 2 + 20);
            addChild(won, 4, kTagWonBanner);
            addStar(won, lm::Vec2(46, 20), 0.8f, 0.15f, this);
            addStar(won, lm::Vec2(220, 60), 1.f, 0.3f, this);
            addStar(won, lm::Vec2(150, 50), 0.7f, 0.5f, this);
        }
    }
    if (m_localWon) Audio::getInstance()->playEffect(big ? "game_bigwin.ogg" : "game_win.ogg");
    setVisible(true);
}

void CGamePlayEnd::winTypeDisplay() {
    if (m_endKind < 2 || m_winType == 0) return;
    // Keeps a single banner under the tag when the display is started again.
    removeChildByTag(kTagWinType);
    CGamePlayEndWinType* t = CGamePlayEndWinType::create(this, m_winType);
    addChild(t, 4, kTagWinType);
    t->startDisplay();
}

void CGamePlayEnd::catchBCToPlayer() {
    // The payout step starts with the first winner; the rest follow on its clock.
    if (m_catchIndex == 0) m_stepToken = CGameTableLink::getProcessManager()->getStepToken();
    // Reached after the last winner, or on the first call when nobody is paid; either way the step
    // is finished.
    if (m_catchIndex >= m_winCount) {
        CGameTableLink::getProcessManager()->finishStep(m_stepToken);
        return;
    }
    const int chair = m_winners[m_catchIndex];
    const int view = DravoGameLogic::getInstance()->getViewIdByChairId(chair);
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    if (isPlayerFirstWinByViewId(view)) {
        displayWinPokerCom(view);
        if (CGamePlayEndWinPlayer* w = getFirstWinPlayer(view)) w->catchGoldStar();
    } else if (CGamePlayer* p = seats && view >= 0 ? seats->getPlayerByViewId(view) : nullptr) {
        p->catchGoldStar();
    }
    CGamePlayChiziManage* pots = potsOf(m_parentLayer);
    // A chair without a view sends no chips, but its timers below still run, so the winners after
    // it are not held up.
    if (view >= 0 && pots)
        for (int i = 0; i < m_potCount[chair]; ++i)
            if (CGamePlayChizi* pot = pots->getChizi(m_potList[chair][i])) pot->catchToPlayer(view);
    // The finish timer must fire before the next round, since it moves m_catchIndex on. With two
    // winners, flights start at 0 s and 1.5 s, the index moves at 0.8 s and 2.3 s, and the step is
    // finished at 3 s. The 1.5 s gap also outlasts the longest chip flight of 1.06 s.
    lm::Action* finish = lm::act::sequence({lm::act::delay(0.8f), lm::act::call([this] { catchBCFinish(); })});
    lm::Action* again = lm::act::sequence({lm::act::delay(1.5f), lm::act::call([this] { catchBCToPlayer(); })});
    finish->setTag(kPayoutActionTag);
    again->setTag(kPayoutActionTag);
    startAction(finish);
    startAction(again);
    Audio::getInstance()->playEffect("game_chip_get.ogg");
}

void CGamePlayEnd::catchBCFinish() {
    // Keeps the index within m_winners and from passing m_winCount.
    if (m_catchIndex >= m_winCount) return;
    const int view = DravoGameLogic::getInstance()->getViewIdByChairId(m_winners[m_catchIndex]);
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    if (isPlayerFirstWinByViewId(view)) {
        if (CGamePlayEndWinPlayer* w = getFirstWinPlayer(view)) w->winGoldDisplay();
    } else if (CGamePlayer* p = seats && view >= 0 ? seats->getPlayerByViewId(view) : nullptr) {
        p->winGoldDisplay();
    }
    ++m_catchIndex;
}

// Goes through the seats and shows the best hand of the one being paid while hiding the others. A
// seat with a winner overlay is handled through that overlay, and the rest through their hand
// cards on the table.
void CGamePlayEnd::displayWinPokerCom(int view) {
    CGamePlayerManage* seats = seatsOf(m_parentLayer);
    const int n = DravoGameLogic::getInstance()->getMaxPlayerNum();
    for (int v = 0; v < n && v < 9; ++v) {
        CGamePlayerHandCard* hc = seats ? seats->getHandCardByViewId(v) : nullptr;
        CGamePlayEndWinPlayer* w = isPlayerFirstWinByViewId(v) ? getFirstWinPlayer(v) : nullptr;
        if (v == view) {
            if (w)
                w->handWinComDisplay(hc ? hc->getMaxCardCom() : nullptr);
            else if (hc)
                hc->displayMaxCom();
            if (hc) deskPokerUpMaxCom(hc->getMaxCardCom());
        } else if (w) {
            w->handCardHide();
        } else if (hc) {
            hc->hideDisplay();
        }
    }
}

void CGamePlayEnd::deskPokerUpMaxCom(const uint8_t* cards) {
    // The board is lifted for the first winner shown; later winners leave it as it is until
    // clear() resets the flag.
    if (m_raisedDone || !cards) return;
    CGameDeskPoker* board = m_parentLayer ? m_parentLayer->getGameDeskPoker() : nullptr;
    for (int i = 0; i < 5; ++i) {
        lm::Node* big = getChildByTag(kTagBigCard + i);
        if (!big) continue;
        const uint8_t b = board ? board->getPokerData(i) : 0;
        bool member = false;
        // A zero byte must not count as a match, or an empty board slot would pair with an empty
        // entry in cards.
        for (int j = 0; j < 5; ++j) member = member || (b != 0 && b == cards[j]);
        lm::Node* mask = CGamePoker::getDimMask(big, 6, 0);
        if (member) {
            mask->setVisible(false);
            big->startAction(lm::act::moveBy(0.3f, lm::Vec2(0, 15)));
            // Remembered so that deskPokerDown() moves back just the cards that were lifted.
            m_raised[i] = 1;
        }
    }
    m_raisedDone = 1;
}

void CGamePlayEnd::deskPokerDown() {
    CGameDeskPoker* board = m_parentLayer ? m_parentLayer->getGameDeskPoker() : nullptr;
    for (int i = 0; i < 5; ++i) {
        lm::Node* big = getChildByTag(kTagBigCard + i);
        if (!big) continue;
        big->removeChildByTag(6);
        // Moves to the board's own position instead of down by 15, so no offset can build up.
        if (m_raised[i] && board) big->startAction(lm::act::moveTo(0.3f, board->getPokerPosition(i)));
        m_raised[i] = 0;
    }
}

CGamePlayEndWinPlayer* CGamePlayEnd::getFirstWinPlayer(int view) const {
    return dynamic_cast<CGamePlayEndWinPlayer*>(getChildByTag(kTagWinPlayer + view));
}

int CGamePlayEnd::getCatchPlayerChairId(int i) const { return i >= 0 && i < m_winCount ? m_winners[i] : -1; }

void CGamePlayEnd::addCatchChip(lm::Sprite* sprite) {
    // Depth 3 puts chips above the dim layer and the winner panels but below the type banner and
    // the big cards. The pot keeps its own reference and removes them in clearCatchChip().
    if (sprite) addChild(sprite, 3);
}

void CGamePlayEnd::nodeClear(lm::Node* node) {
    if (node) node->removeFromParent();
}

// Returns the overlay to its state before a hand. Both payout timers share one tag, so they are
// stopped in a loop. A timer left running would find no winners and index 0, take a fresh token
// and finish a step that is not its own.
void CGamePlayEnd::clear() {
    setVisible(false);
    while (getActionByTag(kPayoutActionTag)) stopActionByTag(kPayoutActionTag);
    for (int t : {static_cast<int>(kTagDim), static_cast<int>(kTagWinType), static_cast<int>(kTagWonBanner)})
        removeChildByTag(t);
    for (int i = 0; i < 5; ++i) removeChildByTag(kTagBigCard + i);
    for (int v = 0; v < 9; ++v) removeChildByTag(kTagWinPlayer + v);
    for (int i = 0; i < 5; ++i) m_raised[i] = 0;
    m_raisedDone = 0;
    m_cleared = 0;
    m_winType = 0;
    m_endKind = 0;
    for (int v = 0; v < 9; ++v) {
        m_firstFlag[v] = 0;
        m_firstWin[v] = 0;
        m_potCount[v] = 0;
    }
    m_winCount = 0;
    m_catchIndex = 0;
    m_localWon = false;
    // Drops the stored message too, so no amounts or winners carry over into the next hand.
    m_end = MSG_GameEnd();
}
