/*
 * Feeds lottery messages to the table logic and plays the pop-up with simulated touches on a
 * manual clock. A 5200 sets the counter or allows a draw, a press and release on one card sends
 * 5201, and a fed 5202 turns the cards, after which the pop-up closes and the gold rain starts.
 * That order matters: prizes that come before a draw change nothing. The gold rain is one shared
 * instance that outlives a test, so it is dismissed before and after each one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TableLogicFixture.h"
#include "features/lottery/GameLotteryLayer.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "utils/GameRandom.h"
#include "utils/GoldFallLayer.h"

// The table lottery: the counter and red point from 5200, the pop-up's texts, its touch
// rules, the draw (5201) and the reveal of 5202 on the manual clock.
namespace {

constexpr int kTagLottery = 127;
using L = GameLotteryLayer;

class TableLottery : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        login(6, {{0, 1}});
        GoldFallLayer::getInstance()->dismiss();
    }
    void TearDown() override {
        GoldFallLayer::getInstance()->dismiss();
        TableLogicFixture::TearDown();
    }
    // The 5200 goes in before the pop-up is made, so the pop-up starts from these values. A status
    // of 1 allows a draw, 0 means still counting.
    L* open(uint8_t level, uint8_t status, int32_t played, int32_t needed) {
        feed(R::R_LOTTERY, R::Lottery(level, status, played, needed));
        m_layer->displayLotteryView();
        return popup();
    }
    L* popup() const { return dynamic_cast<L*>(m_layer->getChildByTag(kTagLottery)); }
    static lm::Node* onPanel(L* p, int tag) { return p->getChildByTag(L::kTagPanel)->getChildByTag(tag); }
    static std::string text(L* p, int tag) {
        lm::Node* n = onPanel(p, tag);
        return n ? lm::TestKit::textOf(n) : "<none>";
    }
    // Touches are given in world coordinates, so the centre comes from the node's world box and
    // not from its position in its parent.
    static lm::Vec2 centreOf(lm::Node* n) {
        const lm::Rect r = lm::TestKit::worldBox(n);
        return lm::Vec2(r.getMidX(), r.getMidY());
    }
    // Press and release are separate so that a test can move in between or let go over another
    // card.
    static void press(L* p, int card) { lm::TestKit::touchBegan(centreOf(p->getLotteryCard(card))); }
    static void release(L* p, int card) { lm::TestKit::touchEnded(centreOf(p->getLotteryCard(card))); }
    static bool marked(L* p, int card) { return p->getLotteryCard(card)->getChildByTag(L::kTagPressMark); }
    // Prize k: gold 100 (k + 1), gems 0.
    static void prizes() { feed(R::R_LOTTERY_PRIZES, R::LotteryPrizes({100, 200, 300, 400, 500}, {0, 0, 0, 0, 0})); }
    static std::string faceAmount(L* p, int card) {
        lm::Node* face = p->getChildByTag(L::kTagFirstFace + card);
        lm::Node* amount = face ? face->getChildByTag(L::kTagFaceAmount) : nullptr;
        return amount ? lm::TestKit::textOf(amount) : "<none>";
    }
    CGameDeskMenu* deskMenu() const { return m_layer->getGameDeskMenu(); }
    // A missing red point and a hidden one both count as not shown.
    bool redPoint() const {
        lm::Node* red = deskMenu()->getChildByTag(CGameDeskMenu::kTagLotteryRed);
        return red && red->isVisible();
    }
};

TEST_F(TableLottery, ProgressShowsPlayedAndRemainingAndTheRedPointComesAtTheTarget) {
    L* p = open(0, 0, 7, 10);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(onPanel(p, L::kTagProgressText), nullptr);
    EXPECT_EQ(onPanel(p, L::kTagChooseText), nullptr);
    EXPECT_EQ(text(p, L::kTagPlayed), "7");
    // Remaining is needed less played: 10 - 7 = 3, and 10 - 8 = 2 after the next message, which
    // updates the open pop-up in place.
    EXPECT_EQ(text(p, L::kTagRemaining), "3");
    EXPECT_FALSE(redPoint());
    feed(R::R_LOTTERY, R::Lottery(0, 0, 8, 10));
    EXPECT_EQ(text(p, L::kTagPlayed), "8");
    EXPECT_EQ(text(p, L::kTagRemaining), "2");
    feed(R::R_LOTTERY, R::Lottery(0, 1, 10, 10));
    EXPECT_TRUE(redPoint());
    EXPECT_NE(onPanel(p, L::kTagChooseText), nullptr);
    for (int tag : {L::kTagProgressText, L::kTagPlayed, L::kTagRemaining}) EXPECT_EQ(onPanel(p, tag), nullptr);
    // Back to counting: only stored, the choose text stays.
    feed(R::R_LOTTERY, R::Lottery(0, 0, 0, 10));
    EXPECT_EQ(p->getCanChooseCard(), 0);
    EXPECT_NE(onPanel(p, L::kTagChooseText), nullptr);
    EXPECT_EQ(onPanel(p, L::kTagProgressText), nullptr);
}

TEST_F(TableLottery, ReleasesWhileCountingKeepThePopUpAndOutsideClosesIt) {
    L* p = open(0, 0, 7, 10);
    ASSERT_NE(p, nullptr);
    press(p, 2);
    EXPECT_TRUE(marked(p, 2));
    release(p, 2);
    EXPECT_FALSE(marked(p, 2));
    EXPECT_EQ(sent(5201), 0u);
    EXPECT_EQ(popup(), p);
    // Empty space inside the pop-up keeps it open.
    const lm::Rect box = lm::TestKit::worldBox(p);
    // 20 units in from the corner lies inside the pop-up but on no card; 5 units beyond the same
    // corner lies outside.
    lm::TestKit::tap(lm::Vec2(box.getMinX() + 20, box.getMinY() + 20));
    EXPECT_EQ(popup(), p);
    lm::TestKit::tap(lm::Vec2(box.getMinX() - 5, box.getMinY() - 5));
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(TableLottery, OnlyAReleaseOnThePressedCardDraws) {
    L* p = open(0, 1, 10, 10);
    ASSERT_NE(p, nullptr);
    // A release over another card cancels the draw for both: nothing is sent and card 1 stays
    // visible.
    press(p, 1);
    release(p, 3);
    EXPECT_EQ(sent(5201), 0u);
    EXPECT_TRUE(p->getLotteryCard(1)->isVisible());
    // A move inside the pop-up drops the mark, yet the release on the pressed card still draws.
    press(p, 3);
    lm::TestKit::touchMoved(centreOf(p->getLotteryCard(3)));
    release(p, 3);
    EXPECT_EQ(sent(5201), 1u);
    // The drawn card is hidden as soon as 5201 goes out, before any prizes arrive.
    EXPECT_FALSE(p->getLotteryCard(3)->isVisible());
    EXPECT_FALSE(marked(p, 3));
    EXPECT_EQ(popup(), p);
}

TEST_F(TableLottery, PrizesBeforeAnyCardWasPressedAreIgnored) {
    L* p = open(0, 1, 10, 10);
    ASSERT_NE(p, nullptr);
    prizes();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p->getChildByTag(L::kTagFirstFace + k), nullptr);
    // Two seconds is longer than the 1.8 a reveal takes to close the pop-up, so a reveal started
    // by mistake would show here.
    lm::TestKit::advance(2.0);
    EXPECT_EQ(popup(), p);
    EXPECT_FALSE(GoldFallLayer::getInstance()->isShown());
}

TEST_F(TableLottery, TheDrawnCardGetsPrizeZeroAndTheOthersTheShuffledRest) {
    // Prizes 1..4 after the swaps (1 2, then 1 3 + r), dealt to the other cards in order.
    const std::array<std::array<int, 4>, 2> rest = {{{3, 1, 2, 4}, {4, 1, 3, 2}}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE("r " + std::to_string(r) + ", card " + std::to_string(c));
            L* p = open(0, 1, 10, 10);
            ASSERT_NE(p, nullptr);
            press(p, c);
            release(p, c);
            // The value must be queued before the prizes are fed, because the shuffle takes it
            // when they arrive.
            GameRandom::pushRandValues({r});
            prizes();
            EXPECT_EQ(p->getCardGold(c), 100);
            EXPECT_EQ(faceAmount(p, c), "100");
            int next = 0;
            for (int k = 0; k < 5; ++k) {
                if (k == c) continue;
                // Prize k is worth 100 (k + 1). With r = 0 and card 2 drawn, cards 0, 1, 3 and 4
                // hold 400, 200, 300 and 500.
                EXPECT_EQ(p->getCardGold(k), 100 * (rest[r][next++] + 1)) << "card " << k;
            }
            EXPECT_EQ(text(p, L::kTagResultAmount), "100");
            EXPECT_NE(onPanel(p, L::kTagResultGold), nullptr);
            // The drawn card shows its face at once; the others need this time to turn.
            lm::TestKit::advance(0.35);
            for (int k = 0; k < 5; ++k) {
                EXPECT_FALSE(p->getLotteryCard(k)->isVisible());
                EXPECT_EQ(faceAmount(p, k), std::to_string(p->getCardGold(k)));
            }
            // 0.35 + 1.6 = 1.95 seconds, past the closing at 1.8. The old pop-up must be gone, or
            // the next round would not start with a fresh one.
            lm::TestKit::advance(1.6);
            ASSERT_EQ(popup(), nullptr);
            GoldFallLayer::getInstance()->dismiss();
        }
    }
}

TEST_F(TableLottery, AGemsOnlyPrizeShowsTheGemFace) {
    L* p = open(1, 1, 10, 10);
    ASSERT_NE(p, nullptr);
    press(p, 0);
    release(p, 0);
    feed(R::R_LOTTERY_PRIZES, R::LotteryPrizes({0, 10, 20, 30, 40}, {50, 0, 0, 0, 0}));
    lm::Node* face = p->getChildByTag(L::kTagFirstFace);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getName(), "game_play_cj_p_03b.png");
    EXPECT_EQ(faceAmount(p, 0), "50");
    EXPECT_NE(onPanel(p, L::kTagResultGems), nullptr);
    EXPECT_EQ(onPanel(p, L::kTagResultGold), nullptr);
    EXPECT_EQ(text(p, L::kTagResultAmount), "50");
    // No new 5200 was fed, so the red point went out through the draw itself.
    EXPECT_FALSE(redPoint());
}

TEST_F(TableLottery, AtLevelThreeOnlyTheChosenCardOpens) {
    L* p = open(3, 1, 10, 10);
    ASSERT_NE(p, nullptr);
    press(p, 4);
    release(p, 4);
    prizes();
    // At level 0 the other cards are open after 0.35 seconds, so by now they would have turned
    // here too.
    lm::TestKit::advance(0.5);
    EXPECT_NE(p->getChildByTag(L::kTagFirstFace + 4), nullptr);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p->getChildByTag(L::kTagFirstFace + k), nullptr);
        EXPECT_TRUE(p->getLotteryCard(k)->isVisible());
    }
}

TEST_F(TableLottery, TheGoldRainShowsAndThePopUpIsGoneAtOnePointEightSeconds) {
    L* p = open(0, 1, 10, 10);
    ASSERT_NE(p, nullptr);
    press(p, 2);
    release(p, 2);
    prizes();
    // 1.75 and then 1.85 seconds enclose the moment at which the pop-up goes and the rain starts.
    lm::TestKit::advance(1.75);
    EXPECT_EQ(popup(), p);
    EXPECT_FALSE(GoldFallLayer::getInstance()->isShown());
    lm::TestKit::advance(0.1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(GoldFallLayer::getInstance()->isShown());
    // The tag is forgotten with the pop-up: the lottery opens again.
    m_layer->displayLotteryView();
    EXPECT_NE(popup(), nullptr);
}

}  // namespace
