/*
 * Plays whole deals and turn countdowns on a table layer and checks them against the clock. Time
 * moves by hand through lm::TestKit, a frame or a span at a time, so the expected moments are sums
 * of launch gaps and flight times. Deals are started directly on the dealer or through the deal
 * step of the process manager, then judged by the flying cards, the cards in the hands and the
 * step counters. The timer tests build on the same fixture and follow the countdown ring. Tests
 * that deal for several cases rebuild the fixture in the loop, so one case can't leak into the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "SeatFixture.h"
#include "lm/ProgressShape.h"
#include "table/components/CGameDeskPoker.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/CGameProcessManager.h"
#include "table/seats/CGamePlaySendCard.h"
#include "table/seats/CGamePlayerTimer.h"

namespace {

class DealTest : public SeatFixture {
protected:
    CGamePlaySendCard* dealer() { return m_layer->getGamePlaySendCard(); }

    struct Dealt {
        int view;
        double at;  // seconds after the start
    };
    // Starts the deal at a view and records, frame by frame, which view each
    // new flying card goes to, until nothing flies any more.
    std::vector<Dealt> deal(int dealerView, double seconds = 6.0) {
        // The result keeps launch order, because a tag is appended the first time it is seen. The
        // set of seen tags also means a card that stays in the air for many frames is recorded
        // once.
        std::vector<Dealt> out;
        std::set<int> seen;
        double t = 0;
        auto collect = [&] {
            for (lm::Node* c : dealer()->getChildren())
                if (seen.insert(c->getTag()).second)
                    out.push_back({(c->getTag() - CGamePlaySendCard::kTagFlyBase) / 2, t});
        };
        dealer()->sendPlayerCardStart(dealerView);
        // A card that is launched inside the start call must be stamped 0, before the first frame
        // moves the clock.
        collect();
        // The loop runs for the full time given, with no early exit, so a caller may rely on the
        // clock standing at about that second afterwards. Twelve cards 0.25 s apart leave by 2.75
        // s, well within the default 6 s.
        while (t < seconds) {
            lm::TestKit::frame();
            t += 1.0 / 60;
            collect();
        }
        return out;
    }
    static std::vector<int> views(const std::vector<Dealt>& d) {
        std::vector<int> v;
        for (const Dealt& x : d) v.push_back(x.view);
        return v;
    }
    int cardsShown(int view) {
        CGamePlayerHandCard* h = m_seats->getHandCardByViewId(view);
        int n = 0;
        for (int i = 0; i < 2; ++i) n += h->getChildByTag(CGamePlayerHandCard::kTagCard + i) != nullptr;
        return n;
    }
};

// With the local player at chair 0, view and chair numbers are the same, which lets the cases name
// chairs and compare views. Three players and dealer view 2 give 2, 5, 0 and then the same round
// again for the second card.
TEST_F(DealTest, OrderStartsAtTheDealerAndSkipsEmptyViews) {
    struct Case {
        int players;
        std::vector<int> chairs;  // chairs in the hand; the local player sits at chair 0
        int dealerView;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {9, {0, 2, 5}, 2, {2, 5, 0, 2, 5, 0}}, {9, {0, 2, 5}, 0, {0, 2, 5, 0, 2, 5}},
        {9, {1, 8}, 8, {8, 1, 8, 1}},          {6, {0, 1, 2, 3, 4, 5}, 4, {4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3}},
        {5, {0, 3}, 3, {3, 0, 3, 0}},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once, so each case first tears that down. Ending
        // on a SetUp leaves one open for the framework's own final TearDown.
        TearDown();
        SetUp();
        seatAll(c.players, 0, c.chairs);
        EXPECT_EQ(views(deal(c.dealerView)), c.order) << c.players << " seats, dealer " << c.dealerView;
        EXPECT_EQ(dealer()->getChildrenCount(), 0u);
        for (int chair : c.chairs) {
            // The count kept by the hand object and the card nodes on screen are separate facts,
            // so both are checked.
            EXPECT_EQ(m_seats->getHandCardByChairId(chair)->getCardNum(), 2) << chair;
            EXPECT_EQ(cardsShown(chair), 2) << chair;
        }
    }
}

TEST_F(DealTest, GapFollowsThePlayersInTheHand) {
    for (int n = 0; n <= 9; ++n) {
        // The steps change after 3 and after 6 players: 3 gives 0.3 s, 4 gives 0.25 s, 7 gives 0.2
        // s. The loop starts at 0 so that an empty table is covered too.
        const float want = n <= 3 ? 0.3f : (n <= 6 ? 0.25f : 0.2f);
        EXPECT_FLOAT_EQ(CGamePlaySendCard::gapForPlayers(n), want) << n;
    }
    struct Case {
        std::vector<int> chairs;
        double gap;
    };
    for (const Case& c : {Case{{0, 2, 5}, 0.3}, Case{{0, 1, 2, 3}, 0.25}, Case{{0, 1, 2, 3, 4, 5, 6}, 0.2}}) {
        TearDown();
        SetUp();
        seatAll(9, 0, c.chairs);
        const std::vector<Dealt> d = deal(0);
        // Two cards per chair must have been seen before gaps mean anything; chairs 0, 2 and 5
        // give six launches. This stops the test instead of comparing times from an incomplete
        // deal.
        ASSERT_EQ(d.size(), 2 * c.chairs.size());
        EXPECT_FLOAT_EQ(dealer()->getSendCardTimeSpace(), static_cast<float>(c.gap));
        // Launches are noticed on whole frames, so a gap may be off by about a frame. The
        // tolerance of 1.5 frames is 0.025 s, half the 0.05 s between two neighbouring gap values,
        // so a wrong gap still fails.
        for (size_t i = 1; i < d.size(); ++i) EXPECT_NEAR(d[i].at - d[i - 1].at, c.gap, 1.5 / 60) << "card " << i;
    }
}

TEST_F(DealTest, FoldWhileTheCardsFlyLeavesNoCards) {
    seatAll(9, 0, {0, 2, 5});
    dealer()->sendPlayerCardStart(2);
    // Launches come 0.3 s apart in the order 2, 5, 0, and a flight takes 0.5 s. At 0.4 s the card
    // for view 5 has been flying for 0.1 s and has not landed.
    lm::TestKit::advance(0.4);  // the first card of view 5 is in the air
    // The fold is told to both the hand cards and the seat, as they are separate objects. Later
    // cards for view 5 must not appear in its hand either, while the other two views still get
    // their pair.
    m_seats->getHandCardByViewId(5)->giveUp();
    m_seats->getPlayerByViewId(5)->setPlayStatus(PLAY_STATUS_GIVEUP);
    lm::TestKit::advance(5);
    EXPECT_EQ(cardsShown(5), 0);
    EXPECT_EQ(cardsShown(2), 2);
    EXPECT_EQ(cardsShown(0), 2);
    EXPECT_EQ(dealer()->getChildrenCount(), 0u);
}

TEST_F(DealTest, FoldAfterTheDealFliesTheCardsAway) {
    seatAll(9, 0, {0, 2, 5});
    dealer()->sendPlayerCardStart(2);
    // Six cards have landed by 2.0 s, so at 3 s the fold meets a finished hand and nothing in the
    // air.
    lm::TestKit::advance(3);
    CGamePlayerHandCard* h = m_seats->getHandCardByViewId(2);
    h->giveUp();
    EXPECT_FLOAT_EQ(h->getChildByTag(CGamePlayerHandCard::kTagCard)->getRotation(), 0.0f);
    lm::TestKit::advance(0.5);
    // The cards outlive the fold for the length of their way out: both nodes are still there after
    // 0.5 s and gone by 1.1 s, when the card count is 0 as well.
    EXPECT_EQ(cardsShown(2), 2);
    lm::TestKit::advance(0.6);
    EXPECT_EQ(cardsShown(2), 0);
    EXPECT_EQ(h->getCardNum(), 0);
    // The local player's cards stay when it folds.
    m_seats->getHandCardByViewId(0)->giveUp();
    lm::TestKit::advance(2);
    EXPECT_EQ(cardsShown(0), 2);
}

TEST_F(DealTest, CardToASeatThatDoesNotPlayFliesAndDisappears) {
    seatAll(9, 0, {3});
    // Chair 0 is taken out of the hand explicitly, which leaves chair 3 as the one playing seat.
    // The search for the next seat then goes round from view 4 through 8, 0 and 1 and ends on view
    // 2.
    m_seats->getPlayerByChairId(0)->setPlaying(false);
    // Only view 3 plays: the last step lands on view 2 untested.
    EXPECT_EQ(views(deal(3)), (std::vector<int>{3, 2, 3, 2}));
    EXPECT_EQ(cardsShown(3), 2);
    EXPECT_EQ(cardsShown(2), 0);
}

// The deal step can end in two ways: the last landing asks for the next process, or the step's own
// limit runs out. Each case must see exactly one of them, so the two counters add up to 1. A fold
// keeps the first way; clearing the dealer removes the landing and leaves the limit to end the
// step.
TEST_F(DealTest, LastCardLandingEndsTheDealStepOnce) {
    // Dealer at view 2 with three players: six cards 0.3 s apart, the last
    // lands at 2.0 s; the step's own limit is later.
    struct Case {
        const char* name;
        double interruptAt;  // < 0: none
        bool fold;           // a seat folds there; else the deal is cleared
        int asks;
        int timeouts;
    };
    const std::vector<Case> cases = {
        {"plain", -1, false, 1, 0},
        {"a seat folds mid-deal", 0.4, true, 1, 0},
        {"cleared mid-deal", 0.4, false, 0, 1},
        {"cleared as the last card flies", 1.7, false, 0, 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        seatAll(9, 0, {0, 2, 5});
        CGameProcessManager* q = logic()->getProcessManager();
        q->reset();
        // The second argument is the dealer view, as in a direct start at view 2.
        q->addProcess(PROCESS_DEAL, 2);
        ASSERT_EQ(q->getCurrentStep(), PROCESS_DEAL) << c.name;
        double t = 0;
        if (c.interruptAt >= 0) {
            lm::TestKit::advance(c.interruptAt);
            t = c.interruptAt;
            if (c.fold) {
                m_seats->getHandCardByViewId(5)->giveUp();
                m_seats->getPlayerByViewId(5)->setPlayStatus(PLAY_STATUS_GIVEUP);
            } else {
                dealer()->clear();
            }
        }
        // Subtracting the time already used brings every case to 1.95 s, just before the last
        // landing at 2.0 s. An interrupted case advances 0.4 s and then 1.55 s. No request may
        // have been counted yet.
        lm::TestKit::advance(1.95 - t);
        EXPECT_EQ(q->getNextProcessCount(), 0) << c.name;
        lm::TestKit::advance(0.1);
        // At 2.05 s a completed deal has ended the step. Cleared deals are left out here because
        // they wait for the limit, which the next 3 s are long enough to reach.
        if (c.asks) {
            EXPECT_TRUE(q->isIdle()) << c.name;
        }
        lm::TestKit::advance(3);
        EXPECT_TRUE(q->isIdle()) << c.name;
        EXPECT_EQ(q->getNextProcessCount(), c.asks) << c.name;
        EXPECT_EQ(q->getTimeoutCount(), c.timeouts) << c.name;
        EXPECT_EQ(dealer()->getChildrenCount(), 0u) << c.name;
    }
}

TEST_F(DealTest, DealAfterAClearedDealAsksOnce) {
    seatAll(9, 0, {0, 2, 5});
    CGameProcessManager* q = logic()->getProcessManager();
    q->reset();
    dealer()->sendPlayerCardStart(2);
    lm::TestKit::advance(1.0);
    // At 1.0 s two cards have landed and others are due. Clearing the dealer deals with those in
    // flight; landed cards belong to the hand objects, so these are cleared separately in the next
    // line.
    dealer()->clear();
    for (int v : {0, 2, 5}) m_seats->getHandCardByViewId(v)->clear();
    q->addProcess(PROCESS_DEAL, 0);
    // The new deal lands its last card at 2.0 s. The old one would have finished 1.0 s into it, so
    // a leftover landing would show up as a second request.
    lm::TestKit::advance(2.1);
    EXPECT_TRUE(q->isIdle());
    EXPECT_EQ(q->getNextProcessCount(), 1);
    EXPECT_EQ(q->getTimeoutCount(), 0);
    EXPECT_EQ(m_seats->getHandCardByViewId(0)->getCardNum(), 2);
}

// Own cards lie 10 units apart and those of view 3 lie 6 apart. The left side shifts cards by -45
// and the right side by +41, so the last left view decides the sign: 2 for five seats, 3 for six,
// 4 for seven and nine. A card index of 2 is out of range and gives the zero point.
TEST_F(DealTest, CardPositionsByView) {
    seatAll(5, 0, {0, 1, 2, 3});
    const lm::Vec2 s0 = m_seats->getPlayerPos(0), s2 = m_seats->getPlayerPos(2), s3 = m_seats->getPlayerPos(3);
    EXPECT_EQ(m_seats->getHandCardByViewId(0)->getPosition(0), s0 + lm::Vec2(74, -25));
    EXPECT_EQ(m_seats->getHandCardByViewId(0)->getPosition(1), s0 + lm::Vec2(84, -25));
    EXPECT_EQ(m_seats->getHandCardByViewId(2)->getPosition(0), s2 + lm::Vec2(-45, -33));  // left side ends at 2
    EXPECT_EQ(m_seats->getHandCardByViewId(3)->getPosition(0), s3 + lm::Vec2(41, -33));
    EXPECT_EQ(m_seats->getHandCardByViewId(3)->getPosition(1), s3 + lm::Vec2(47, -33));
    EXPECT_EQ(m_seats->getHandCardByViewId(3)->getPosition(2), lm::Vec2(0, 0));
    EXPECT_EQ(CGamePlayerHandCard::lastLeftView(6), 3);
    EXPECT_EQ(CGamePlayerHandCard::lastLeftView(9), 4);
    EXPECT_EQ(CGamePlayerHandCard::lastLeftView(7), 4);
}

TEST_F(DealTest, OwnCardsFlipAndTheLabelNeedsTheBoard) {
    seatAll(9, 0, {0, 2});
    logic()->setMeInGame(true);
    logic()->setGameStatus(DravoGameLogic::kStatusPlaying);
    logic()->getGameDJData()->addDJInfo(1, 1, 0, 1, 1, 0, 0);
    const uint8_t hole[2] = {0x31, 0x21};  // A of spades, A of hearts
    CGamePlayerHandCard* mine = m_seats->getHandCardByViewId(0);
    // The faces are stored before the deal, so they are known when the cards land and turn over.
    mine->setCardData(hole);
    // Two players get four cards; the last leaves at 0.9 s and lands at 1.4 s, which leaves time
    // for the flip within the 3 s.
    deal(0, 3);
    EXPECT_EQ(lm::TestKit::frameNameOf(mine->getChildByTag(CGamePlayerHandCard::kTagCard)), "porkerbg1.png");
    EXPECT_EQ(m_layer->getGamePlayMenu()->getDJHPShownCount(), 1);
    EXPECT_EQ(mine->getChildByTag(CGamePlayerHandCard::kTagLabel), nullptr);  // no board yet
    // The flop: a pair of aces, labelled, nothing dimmed.
    const uint8_t board[5] = {0x05, 0x17, 0x2B, 0x3D, 0x02};
    m_layer->getGameDeskPoker()->setOpenedPokers(board, 3);
    mine->checkCardType();
    lm::Node* label = mine->getChildByTag(CGamePlayerHandCard::kTagLabel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(label), "game_poker_type_BG.png");
    EXPECT_EQ(lm::TestKit::frameNameOf(label->getChildren().front()), "game_poker_type_1.png");
    // Two own cards and three on the board are just five, so there is nothing to choose and no
    // best five is stored. With five on the board, five out of seven are picked.
    EXPECT_EQ(mine->getMaxCardCom(0), 0);
    // The turn: best five chosen, both aces in it; the river keeps one label.
    m_layer->getGameDeskPoker()->setOpenedPokers(board, 5);
    mine->checkCardType();
    EXPECT_EQ(mine->getChildByTag(CGamePlayerHandCard::kTagLabel)->getChildrenCount(), 1u);
    const uint8_t* best = mine->getMaxCardCom();
    EXPECT_EQ(std::count(best, best + 5, 0x31) + std::count(best, best + 5, 0x21), 2);
    EXPECT_EQ(m_layer->getGameDeskPoker()->getMaxCom()[0], best[0]);
    for (int i = 0; i < 2; ++i) {
        // A missing dim child and a hidden one both count as not dimmed. After hideDisplay the
        // child must exist and be visible.
        lm::Node* dim =
            mine->getChildByTag(CGamePlayerHandCard::kTagCard + i)->getChildByTag(CGamePlayerHandCard::kTagDim);
        EXPECT_TRUE(dim == nullptr || !dim->isVisible()) << i;
    }
    mine->hideDisplay();
    EXPECT_TRUE(
        mine->getChildByTag(CGamePlayerHandCard::kTagCard)->getChildByTag(CGamePlayerHandCard::kTagDim)->isVisible());
}

// Turns are timed by chair but drawn by view. The ring loses ten percent a second; reminders sound
// when the chair is the local one and the local player is in the hand.
class TimerTest : public DealTest {
protected:
    CGamePlayerTimer* timer() { return m_seats->getPlayerTimer(); }
};

TEST_F(TimerTest, OwnTurnRemindsAtFiveToNineSeconds) {
    seatAll(9, 3, {3, 5});
    logic()->setMeInGame(true);
    m_seats->playerOPStart(3);
    EXPECT_TRUE(timer()->getRing()->isVisible());
    EXPECT_EQ(timer()->getRing()->getPosition(), m_seats->getPlayerPos(0));
    EXPECT_EQ(m_seats->getPlayerByChairId(3)->getPlayStatus(), PLAY_STATUS_THINK);
    std::vector<int> heard;  // second in which each reminder sounded
    int last = 0;
    // Integer division turns a frame into its second, so frame 300 gives 5. The loop goes on to 11
    // s to catch a reminder that comes too late or once too often.
    for (int frame = 1; frame <= 11 * 60; ++frame) {
        lm::TestKit::frame();
        if (timer()->getRemindsPlayed() != last) {
            last = timer()->getRemindsPlayed();
            heard.push_back(frame / 60);
        }
        // At 9.75 s the ring of the own turn is already empty, earlier than for another seat, and
        // the timeout point is still hidden.
        if (frame == 9 * 60 + 45) {
            EXPECT_NEAR(timer()->getRing()->getPercentage(), 0.0f, 0.01f);
            EXPECT_FALSE(timer()->getTimeoutPoint()->isVisible());
        }
    }
    EXPECT_EQ(heard, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(timer()->getRemindNum(), 0);
}

TEST_F(TimerTest, OtherTurnRunsTenSecondsWithoutReminders) {
    seatAll(9, 3, {3, 5});
    logic()->setMeInGame(true);
    m_seats->playerOPStart(5);
    // With the local player on chair 3, chair 5 is drawn at view 5 - 3 = 2.
    EXPECT_EQ(timer()->getRing()->getPosition(), m_seats->getPlayerPos(2));
    lm::TestKit::advance(5.0);
    EXPECT_NEAR(timer()->getRing()->getPercentage(), 50.0f, 1.0f);
    // The steps add up to 9.9 s, just before the ten-second limit, and the next 0.15 s passes it.
    // The timeout point must appear between the two checks.
    lm::TestKit::advance(4.9);
    EXPECT_FALSE(timer()->getTimeoutPoint()->isVisible());
    lm::TestKit::advance(0.15);
    EXPECT_EQ(timer()->getRemindsPlayed(), 0);
    EXPECT_NEAR(timer()->getRing()->getPercentage(), 0.0f, 0.01f);
    EXPECT_EQ(timer()->getTimeoutPoint()->getNumberOfRunningActions(), 1u);  // blinking
}

TEST_F(TimerTest, OwnChairWhileNotInTheHandIsTimedAsAnother) {
    seatAll(9, 3, {3, 5});
    logic()->setMeInGame(false);
    m_seats->playerOPStart(3);
    // By 9.9 s all five reminders of an own turn would have sounded, so a count of 0 shows that
    // sitting on the local chair is not enough.
    lm::TestKit::advance(9.9);
    EXPECT_EQ(timer()->getRemindsPlayed(), 0);
}

TEST_F(TimerTest, ViewChangeHidesTheRingHalfASecondAndKeepsItRunning) {
    // Chair -1 means that nobody sits locally, so view and chair agree and chair 5 is at view 5.
    // Sitting down on chair 4 then turns it to view 1.
    seatAll(9, -1, {3, 5});
    m_seats->playerOPStart(5);
    EXPECT_EQ(timer()->getRing()->getPosition(), m_seats->getPlayerPos(5));
    lm::TestKit::advance(1.0);
    logic()->getSeatViews().meSitDown(4);
    // The logic's seat mapping must change first; resetViewID then reads the new views from it.
    m_seats->resetViewID();
    EXPECT_FALSE(timer()->getRing()->isVisible());
    lm::TestKit::advance(0.45);
    EXPECT_FALSE(timer()->getRing()->isVisible());
    lm::TestKit::advance(0.1);
    EXPECT_TRUE(timer()->getRing()->isVisible());
    EXPECT_EQ(timer()->getRing()->getPosition(), m_seats->getPlayerPos(1));
    // The countdown goes on while the ring is hidden: 1.0 + 0.45 + 0.1 = 1.55 s have passed, which
    // takes 15.5 percent off.
    EXPECT_NEAR(timer()->getRing()->getPercentage(), 100.0f - 15.5f, 1.0f);
    timer()->hide();
    EXPECT_FALSE(timer()->getRing()->isVisible());
    EXPECT_EQ(timer()->getNumberOfRunningActions(), 0u);
}

TEST_F(TimerTest, ChairWithoutAViewGetsNoRing) {
    // Chair 7 does not exist at a five-seat table and -1 is no chair, so neither has a place where
    // a ring could be drawn.
    seatAll(5, 0, {0});
    m_seats->getPlayerTimer()->start(7);
    EXPECT_FALSE(timer()->getRing()->isVisible());
    m_seats->getPlayerTimer()->start(-1);
    EXPECT_FALSE(timer()->getRing()->isVisible());
}

}  // namespace
