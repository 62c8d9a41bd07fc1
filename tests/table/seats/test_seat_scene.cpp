/*
 * Feeds whole game records to the seat manager and checks how they spread over seats, hand cards,
 * bet chips, dealer button and timer. A record for joining a running hand must build the full
 * picture in one call, while a hand-end record is applied to the hand that the logic has started
 * before. Records are indexed by chair, display by view, so several checks depend on where the
 * local player sits. The remaining tests cover the showdown, card changes by props and the
 * clearing of the desk.
 */
#include <gtest/gtest.h>

#include "SeatFixture.h"
#include "lm/ProgressShape.h"
#include "lm/Sprite.h"
#include "table/components/CGamePlayChip.h"
#include "table/seats/CGamePlayerTimer.h"
#include "table/wire/MSG_GS_GAME.h"
#include "table/wire/MSG_GameEnd.h"

namespace {

class SeatSceneTest : public SeatFixture {
protected:
    static int cards(CGamePlayerHandCard* h) {
        int n = 0;
        for (int i = 0; i < 2; ++i) n += h->getChildByTag(CGamePlayerHandCard::kTagCard + i) != nullptr;
        return n;
    }
    static std::string frameOfCard(CGamePlayerHandCard* h, int i) {
        return lm::TestKit::frameNameOf(h->getChildByTag(CGamePlayerHandCard::kTagCard + i));
    }
    // The table logic starts a hand with these chairs in it.
    static void startHand(const std::vector<std::pair<int, int32_t>>& chairStacks) {
        MSG_GameStart s;
        for (const auto& cs : chairStacks) {
            s.inHand[cs.first] = 1;
            s.stacks[cs.first] = cs.second;
        }
        logic()->gamePlayStart(s);
    }
};

TEST_F(SeatSceneTest, JoiningARunningHandShowsStacksBetsCardsAndTurn) {
    seatAll(9, 1, {1, 3, 6});
    // Being in the hand is what lets the two hole cards of the record go face up to the local
    // view.
    logic()->setMeInGame(true);
    MSG_GS_GAME s;
    s.inHand[1] = s.inHand[3] = s.inHand[6] = 1;
    // Chair 3 is in the hand but its last action is a fold, so it must get no cards. Chair 6 has
    // raised and gets backs.
    s.lastOp[3] = OP_GIVEUP;
    s.lastOp[6] = OP_ADD;
    s.stacks[1] = 900;
    s.stacks[6] = 4000;
    s.roundBets[6] = 200;
    s.holeCards[0] = 0x2D;
    s.holeCards[1] = 0x1D;
    s.dealerChair = 6;
    s.actingChair = 1;
    m_seats->gameSceneData(&s);
    CGamePlayerHandCard* mine = m_seats->getHandCardByChairId(1);
    EXPECT_EQ(mine->getPlayerViewID(), 0);
    EXPECT_EQ(mine->getCardNum(), 2);
    EXPECT_EQ(frameOfCard(mine, 0), "porkerbg1.png");       // my own faces
    EXPECT_EQ(cards(m_seats->getHandCardByChairId(3)), 0);  // folded: no cards
    EXPECT_EQ(frameOfCard(m_seats->getHandCardByChairId(6), 0), "porkerback2.png");
    EXPECT_EQ(m_seats->getPlayerByChairId(6)->getPlayStatus(), PLAY_STATUS_ADD);
    EXPECT_EQ(m_seats->getPlayerByChairId(6)->getHandChip(), 4000);
    EXPECT_EQ(m_seats->getXZChipByChairId(6)->getGold(), 200);
    // The local player on chair 1 shifts the views by one, so dealer chair 6 appears at view 5.
    EXPECT_EQ(m_seats->getZJViewId(), 5);
    // Having the turn sets the thinking status, and the timer must run for the same chair.
    EXPECT_EQ(m_seats->getPlayerByChairId(1)->getPlayStatus(), PLAY_STATUS_THINK);
    EXPECT_EQ(m_seats->getPlayerTimer()->getChairId(), 1);
}

TEST_F(SeatSceneTest, ActingChairOrDealerOutsideTheTableIsIgnored) {
    seatAll(5, 0, {0, 2});
    MSG_GS_GAME s;
    s.inHand[0] = s.inHand[2] = 1;
    s.dealerChair = 7;    // no view at a five-seat table
    s.actingChair = 255;  // nobody
    m_seats->gameSceneData(&s);
    EXPECT_EQ(m_seats->getZJSprite(), nullptr);
    EXPECT_FALSE(m_seats->getPlayerTimer()->getRing()->isVisible());
    // A null record must be ignored by all four entry points. Nothing is checked afterwards;
    // returning at all is the test.
    m_seats->gameSceneData(nullptr);
    m_seats->gameStart(nullptr);
    m_seats->gameEnd(nullptr);
    m_seats->playerEntry(nullptr);
}

TEST_F(SeatSceneTest, HandEndStoresCardsWinsAndStacks) {
    seatAll(6, 0, {0, 4});
    startHand({{0, 1000}, {4, 2000}});
    MSG_GameEnd e;
    e.holeCards[4][0] = 0x31;
    e.holeCards[4][1] = 0x21;
    e.bestCards[4][0] = 0x31;
    e.handType[4] = 2;
    e.win[4] = 5000;
    e.chipsLeft[4] = 7000;
    // The end record is stored in the seats for display: cards, best cards and type in the hand
    // object, winnings and the remaining stack in the player.
    m_seats->gameEnd(&e);
    CGamePlayerHandCard* h = m_seats->getHandCardByChairId(4);
    EXPECT_EQ(h->getCardData(1), 0x21);
    EXPECT_EQ(h->getMaxCardCom(0), 0x31);
    EXPECT_EQ(h->getGameEndCardType(), 2);
    EXPECT_EQ(m_seats->getPlayerByChairId(4)->getWinGold(), 5000);
    EXPECT_EQ(m_seats->getPlayerByChairId(4)->getHandChip(), 7000);
}

// Membership in the hand decides, not the number in the record. A 0 can't be read as "no entry",
// since for chair 4 it means a lost stack, while for chair 2 applying it would wipe out 3000.
TEST_F(SeatSceneTest, HandEndSetsTheStacksOfTheSeatsInTheHandOnly) {
    struct Case {
        int chair;
        bool inHand;
        int32_t before;
        int32_t left;  // chips left in the hand-end record
        int32_t after;
    };
    const std::vector<Case> cases = {
        {0, true, 1000, 1500, 1500},
        {2, false, 3000, 0, 3000},  // sat down during the hand: keeps its stack
        {3, false, 800, 900, 800},
        {4, true, 2000, 0, 0},  // lost it all
    };
    seatAll(6, 0, {0, 2, 3, 4});
    std::vector<std::pair<int, int32_t>> in;
    for (const Case& c : cases)
        if (c.inHand) in.push_back({c.chair, c.before});
    startHand(in);
    MSG_GameEnd e;
    for (const Case& c : cases) {
        // Chairs outside the hand get their stack directly, as the start record does not list
        // them. Their entries in the end record are filled all the same, so using them would show.
        if (!c.inHand) m_seats->getPlayerByChairId(c.chair)->setHandChip(c.before);
        e.chipsLeft[c.chair] = c.left;
    }
    m_seats->gameEnd(&e);
    for (const Case& c : cases) EXPECT_EQ(m_seats->getPlayerByChairId(c.chair)->getHandChip(), c.after) << c.chair;
}

TEST_F(SeatSceneTest, ShowdownTurnsAnotherSeatsCardsFaceUp) {
    seatAll(9, 0, {0, 7});
    CGamePlayerHandCard* h = m_seats->getHandCardByChairId(7);
    // Zeros stand for cards whose faces are unknown; the real ones arrive with setCardData before
    // the showdown.
    h->addAllCard(0, 0);
    const uint8_t shown[2] = {0x0A, 0x3B};
    h->setCardData(shown);
    m_seats->handCardAllDisplay();
    const lm::Vec2 seat = m_seats->getPlayerPos(7);
    // The cards first move and then turn. After 0.35 s the first is at its showdown place, and
    // after 2.35 s both faces are up, the back is gone and the second lies 27 units to the right.
    lm::TestKit::advance(0.35);
    EXPECT_EQ(h->getChildByTag(CGamePlayerHandCard::kTagCard)->getPosition(), lm::Vec2(seat.x - 41, seat.y));
    lm::TestKit::advance(2);
    EXPECT_EQ(frameOfCard(h, 0), "porkerbg1.png");
    EXPECT_TRUE(h->getChildByTag(CGamePlayerHandCard::kTagCard + 1)->isVisible());
    EXPECT_EQ(h->getChildByTag(CGamePlayerHandCard::kTagBack), nullptr);
    EXPECT_EQ(h->getChildByTag(CGamePlayerHandCard::kTagCard + 1)->getPosition(), lm::Vec2(seat.x - 41 + 27, seat.y));
}

TEST_F(SeatSceneTest, PropCardChangesOnlyWhereAllowed) {
    seatAll(9, 0, {0, 3});
    CGamePlayerHandCard* mine = m_seats->getHandCardByViewId(0);
    CGamePlayerHandCard* other = m_seats->getHandCardByViewId(3);
    mine->addAllCard(0x01, 0x02);
    other->addAllCard(0, 0);
    // A lasting change is accepted for the local hand and refused for another seat, whose stored
    // card stays 0.
    mine->changeCard(1, 0x3D);
    EXPECT_EQ(mine->getCardData(1), 0x3D);
    other->changeCard(0, 0x3D);
    EXPECT_EQ(other->getCardData(0), 0);
    // A peeked card of another seat shows its face, while the stored value is left alone. For the
    // own hand the same call changes nothing visible.
    other->setTSCard(0, 0x2C);
    EXPECT_EQ(other->getCardData(0), 0);  // seen, not stored
    EXPECT_EQ(frameOfCard(other, 0), "porkerbg1.png");
    lm::TestKit::advance(1);
    EXPECT_FLOAT_EQ(other->getChildByTag(CGamePlayerHandCard::kTagCard)->getScale(), 0.42f);
    mine->setTSCard(0, 0x2C);
    EXPECT_EQ(frameOfCard(mine, 0), "porkerbg1.png");
    EXPECT_FLOAT_EQ(mine->getChildByTag(CGamePlayerHandCard::kTagCard)->getScale(), 0.8f);  // unchanged mid card
    // Index 5 is outside the two cards and must be ignored; the clear after it then leaves an
    // empty hand.
    mine->changeCard(5, 0x11);
    mine->clear();
    EXPECT_EQ(mine->getCardNum(), 0);
    EXPECT_EQ(cards(mine), 0);
}

TEST_F(SeatSceneTest, ClearingTheDeskResetsEverySeat) {
    seatAll(9, 0, {0, 2});
    m_seats->getHandCardByChairId(2)->addAllCard(0, 0);
    m_seats->getPlayerByChairId(2)->setPlayStatus(PLAY_STATUS_ALLIN);
    // A running turn is set up on purpose, so that clearing the seats is seen to stop the timer as
    // well.
    m_seats->playerOPStart(2);
    m_seats->clear();
    EXPECT_EQ(m_seats->getHandCardByChairId(2)->getCardNum(), 0);
    EXPECT_FALSE(m_seats->getPlayerByChairId(2)->isVisible());
    EXPECT_EQ(m_seats->getPlayerByChairId(2)->getPlayStatus(), PLAY_STATUS_NONE);
    EXPECT_FALSE(m_seats->getPlayerTimer()->getRing()->isVisible());
}

}  // namespace
