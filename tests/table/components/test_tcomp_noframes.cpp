/*
 * Drives the table components with an empty frame cache, so that building, displaying, animating
 * and clearing them has to work without a single sprite frame. One test creates components
 * directly and calls their methods, another takes the fixture's own table through a whole hand,
 * and the last passes in counts larger than the arrays behind them. Many steps have no expectation
 * of their own: reaching the end without a crash is the check. Time moves only through
 * TestKit::advance, which lets timed deals, flights and payouts finish before the next step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableCompFixture.h"
#include "lm/Touch.h"
#include "table/cards/CGamePokerTypeHelp.h"
#include "table/cards/CardCode.h"
#include "table/components/CGameControlSlider.h"
#include "table/components/CGameDeskInfo.h"
#include "table/components/CGameDeskMenu.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChizi.h"
#include "table/components/CGamePlayEndWinPlayer.h"
#include "table/components/CGamePlayEndWinType.h"
#include "table/components/CGamePlayMenuJiaZhu.h"
#include "table/components/GameDeskGirlChat.h"
#include "table/components/GameDeskSitDown.h"
#include "table/seats/CGamePlaySendCard.h"
#include "table/seats/CGamePlayerHandCard.h"
#include "table/seats/CGamePlayerTimer.h"
#include "table/seats/GamePlayTrust.h"
#include "table/wire/MSG_GS_GAME.h"
#include "table/wire/MSG_GameEnd.h"
#include "table/wire/MSG_GameTurnEnd.h"
#include "table/wire/MSG_NewTurnStart.h"
#include "table/wire/MSG_UserStartOP.h"

// A sprite of a frame that is not loaded is null: every table component keeps
// working (blank or left out) when its sheet is missing.
namespace {

class DeskWithoutFramesTest : public TableCompFixture {
protected:
    // The cache is emptied last, after the fixture has built its table and the seats and blinds
    // are set. What the tests create or redraw from then on asks for frames that are gone.
    void SetUp() override {
        TableCompFixture::SetUp();
        seatAll(6, 0, {0, 1, 2, 3}, 5000);
        m_menu->getJZMenu()->setMZGold(10, 20);
        logic()->setMeInGame(true);
        lm::FrameCache::instance().removeAllFrames();
    }
    static uint8_t card(int suit, int rank) { return CardCode::make(suit, rank); }
};

TEST_F(DeskWithoutFramesTest, NewComponentsBuildAndRun) {
    // Uses EXPECT rather than ASSERT, so one component that fails to build is reported and its
    // block skipped while the others still run. The node joins the layer before its methods are
    // called, so they run on a node that has a parent.
    auto keep = [&](lm::Node* n) {
        EXPECT_NE(n, nullptr);
        if (n) m_layer->addChild(n, 200);
        return n != nullptr;
    };
    if (auto* p = CGamePlayer::create(); keep(p)) {
        p->setParentLogic(m_seats);
        p->setPlayerHeadByGender(true, 3);
        p->setVipLevel(3, 0);
        p->setVipLevel(0, 1);
        p->setHandChipNumTxt(1500);
        // Ten digits, still within a signed 32-bit int (maximum 2,147,483,647), against the four
        // digits of the call before.
        p->setHandChipNumTxt(1050000000);
        for (int s = 0; s <= 6; ++s) p->setPlayStatus(static_cast<PlayingStatus>(s));
        p->setGameTrust(true);
        p->setMatchResult(4);
        p->setProcessStatus(3);
        p->setWinGold(1200);
        p->winDisplay();
        p->catchGoldStar();
        p->winGoldDisplay();
        p->useDJHP();
        p->setPlayerHide(true);
        p->clear();
    }
    if (auto* t = GamePlayTrust::create(); keep(t)) t->menuComBack();
    if (auto* h = CGamePokerTypeHelp::create(); keep(h)) {
        EXPECT_TRUE(h->onTouchBegan(lm::Touch()));
    }
    if (auto* timer = CGamePlayerTimer::create(); keep(timer)) {
        timer->setParentLogic(m_seats);
        timer->start(0);
        timer->timeOut();
        timer->hide();
    }
    if (auto* jz = CGamePlayMenuJiaZhu::create(); keep(jz)) {
        jz->setParentMenu(m_menu);
        jz->setMZGold(10, 20);
        // The arguments are call, cap, pot and stack. A stack of 1000 is above four times the pot
        // of 200, so a raise is offered and the call returns true.
        EXPECT_TRUE(jz->initJZGold(0, 1000, 200, 1000));
        jz->display();
        jz->dismiss();
    }
    if (auto* s = CGameControlSlider::create(); keep(s)) {
        s->setValue(0.5f);
        s->setJZGold(2500);
        s->setValue(1.0f);
        EXPECT_TRUE(s->isValueMax());
    }
    if (auto* c = CGamePlayChip::create(); keep(c)) {
        c->setParentLogic(m_seats);
        c->changeViewID(1);
        c->setGold(130, true);
        c->throwChip(130);
    }
    if (auto* z = CGamePlayChizi::create(); keep(z)) {
        z->display(1234, lm::Vec2(10, 10));
        z->setPlayersCatchChip(2);
        z->catchToPlayer(1);
    }
    // Type 7 lies within 1 to 10, the types that have a banner picture, so startDisplay really
    // asks for a frame that is missing.
    if (auto* w = CGamePlayEndWinType::create(m_end, 7); keep(w)) w->startDisplay();
    if (auto* d = CGameDeskInfo::create(); keep(d)) {
        d->setNormalInfo(6, 10, 1500);
        d->displayNormalInfo();
        d->setMatchWaitInfo(3);
        d->setMatchMZInfo(1500, 3000);
        d->displayWaitNextGame();
        d->clear();
    }
    if (auto* m = CGameDeskMenu::create(); keep(m)) {
        m->initMenuCommon();
        m->displayMenuMatchSort(2);
        m->setMatchRank(3);
        m->setCKNums(4);
        m->displayCupMenu();
        m->setCupNew(true);
        m->setCKredPoint(true);
    }
    if (auto* s = GameDeskSitDown::create(); keep(s)) {
        s->setParentLayer(m_layer);
        s->displayMenu();
        s->setWaitPlayer(1);
        s->setWaitPlayer(5);
        s->setStatus(SIT_WAITING);
        // Goes from one-digit counts to a three-digit one after the status has changed, so the
        // number is redrawn at another width.
        s->setWaitPlayer(150);
        s->displayWaitingSit();
        s->clear();
    }
    if (auto* g = GameDeskGirlChat::create(); keep(g)) {
        g->setChatCountent("hello");
        g->setLongTimeMode(false);
    }
    // The components are still children of the layer here, so actions and timers they started
    // above get to run without frames as well.
    lm::TestKit::advance(5.0);  // the bubble closes itself meanwhile
}

TEST_F(DeskWithoutFramesTest, AHandPlaysThrough) {
    // Deal, turn, bets, board, collect, showdown and payout with no sheet loaded.
    m_seats->setNewZJ(1);
    // The temporary vector lives until the end of this statement, so the pointer from data() is
    // valid during the call and not after it.
    m_seats->getHandCardByViewId(0)->setCardData(std::vector<uint8_t>{card(3, 1), card(3, 13)}.data());
    m_layer->getGamePlaySendCard()->sendPlayerCardStart(1);
    lm::TestKit::advance(4.0);
    m_seats->playerOPStart(1);
    MSG_UserStartOP other;
    other.opMask = OP_FOLLOW | OP_GIVEUP | OP_ADD;
    other.highestBet = 40;
    m_menu->setOptionMenu(&other);
    // Starts as a copy of the other player's record, then adds what the local turn needs: 40 to
    // call and a stack of 5000, the same stack that SetUp seats the players with.
    MSG_UserStartOP mine = other;
    mine.toCall = 40;
    mine.stack = 5000;
    m_menu->startOperate(&mine);
    m_menu->operateRight();
    m_menu->displayMenuDJHP();
    m_menu->displayMenuDJTS(true);
    // Three bets of 40 make 120, which is what the two pots below hold together (100 + 20).
    for (int c : {0, 1, 2}) m_seats->getXZChipByChairId(c)->throwChip(40);
    lm::TestKit::advance(1.0);
    MSG_GameTurnEnd t;
    t.potCount = 2;
    t.pots[0] = 100;
    t.pots[1] = 20;
    // The bets are taken off the seats before the pots receive the turn's totals, the order in
    // which a betting round closes.
    m_seats->clearXZChip(false);
    m_pots->turnEndData(&t);
    lm::TestKit::advance(2.0);
    MSG_NewTurnStart n;
    n.openCount = 5;
    // With the hole cards (3,1) and (3,13), the first three board cards complete a suited run from
    // ten to ace, in line with the hand type 10 sent in the end record.
    const uint8_t board[5] = {card(3, 12), card(3, 11), card(3, 10), card(1, 2), card(2, 9)};
    for (int i = 0; i < 5; ++i) n.cards[i] = board[i];
    m_board->newTurnData(&n);
    lm::TestKit::advance(3.0);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 5);
    const uint8_t foretold[3] = {card(0, 3), card(1, 4), 0};
    m_board->displayDJZBMenu(4);
    m_board->useDJZBResult(5, foretold);
    m_seats->getHandCardByViewId(1)->setTSCard(0, card(2, 2));
    m_seats->getHandCardByViewId(0)->changeCard(1, card(3, 11));
    m_seats->getHandCardByViewId(2)->giveUp();
    m_seats->handCardAllDisplay();
    lm::TestKit::advance(2.0);
    MSG_GameEnd e;
    e.endKind = 2;
    e.potCount = 2;
    e.winners[0].count = 1;
    e.winners[0].chairs[0] = 0;
    e.winners[1].count = 2;
    e.winners[1].chairs[0] = 0;
    e.winners[1].chairs[1] = 1;
    // Chair 0 takes the first pot alone and half of the second: 100 + 20 / 2 = 110. Chair 1 gets
    // the other 10.
    e.win[0] = 110;
    e.win[1] = 10;
    for (int c = 0; c < 9; ++c) {
        e.handType[c] = 10;
        e.holeCards[c][0] = card(3, 1);
        e.holeCards[c][1] = card(3, 13);
        for (int k = 0; k < 5; ++k) e.bestCards[c][k] = board[k];
    }
    m_seats->gameEnd(&e);
    m_end->setGameEndData(&e);
    m_end->winPlayerDisplay();
    m_end->winTypeDisplay();
    // The payout must advance the queue exactly once, however many winners it pays. Only the
    // difference is checked, so earlier steps of the hand may have moved the counter.
    const int before = queue.next;
    m_end->catchBCToPlayer();
    lm::TestKit::advance(5.0);
    EXPECT_EQ(queue.next, before + 1);
    m_end->clear();
    m_seats->clear();
    m_board->clear();
    m_pots->clear();
}

// Counts beyond their range, handed to the components directly (the record
// readers refuse them too): nothing is read past its array.
TEST_F(DeskWithoutFramesTest, CountsBeyondTheirRangeAreCapped) {
    // The first byte is the count and the five cards follow. A loop that believed the 200 would
    // run far past this six-byte array.
    const uint8_t board[6] = {200, card(3, 12), card(3, 11), card(3, 10), card(1, 2), card(2, 9)};
    m_board->gameSceneData(board);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 5);
    m_board->clear();
    MSG_NewTurnStart n;
    n.openCount = 250;
    // Skips the count byte, so cards[0] is board[1].
    for (int i = 0; i < 5; ++i) n.cards[i] = board[1 + i];
    m_board->newTurnData(&n);
    EXPECT_EQ(m_board->getOpenedPokerNum(), 5);
    lm::TestKit::advance(3.0);
    MSG_GS_GAME scene;
    scene.potCount = 255;
    for (int i = 0; i < 9; ++i) scene.pots[i] = 10;
    m_pots->gameSceneData(&scene);
    // All nine pots count in the total (9 x 10 = 90), though only four are drawn.
    EXPECT_EQ(m_pots->getTotalDiChi(), 90);
    EXPECT_EQ(m_pots->getShownCount(), 4);
    MSG_GameTurnEnd t;
    t.potCount = 255;
    for (int i = 0; i < 9; ++i) t.pots[i] = 20;
    m_pots->turnEndData(&t);
    lm::TestKit::advance(2.0);
    // The turn's pots replace the scene's: 9 x 20 = 180, where adding them would give 270.
    EXPECT_EQ(m_pots->getTotalDiChi(), 180);
    MSG_GameEnd e;
    e.endKind = 2;
    e.potCount = 255;
    for (int p = 0; p < 9; ++p) {
        e.winners[p].count = 255;
        // Each list opens with chair 200, which no table has, then runs 1, 2, 3, 0, 1, 2, 3, 0.
        // This tests an invalid chair and repeated chairs at once, and the first chair to be paid
        // must be 1.
        for (int k = 0; k < 9; ++k) e.winners[p].chairs[k] = static_cast<uint8_t>(k == 0 ? 200 : k % 4);
    }
    for (int c = 0; c < 9; ++c) e.win[c] = 50;
    m_end->setGameEndData(&e);
    EXPECT_EQ(m_end->getCatchPlayerChairId(0), 1);
    m_end->winPlayerDisplay();
    const int before = queue.next;
    m_end->catchBCToPlayer();
    // Four different valid chairs win, and payouts follow each other every 1.5 s, so 6 s are
    // needed and 8 s leave a margin. The queue still moves only once.
    lm::TestKit::advance(8.0);
    EXPECT_EQ(queue.next, before + 1);
}

}  // namespace
