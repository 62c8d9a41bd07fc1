/*
 * Follows the chips from a seat's bet to the pots and back to the winners, and checks when each
 * move lets the queue go on. A CGamePlayChip holds one seat's bet: throwChip flies chips to its
 * plate, addChip lays them down at once, and the arrival turns them into a stack with its amount.
 * At the end of a round turnEndData collects the bets into the row of pots, each a CGamePlayChizi,
 * which later pays out in equal shares through catchToPlayer. Time moves only through advance, so
 * the samples are set just before and just after each arrival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "table/components/CGamePlayChip.h"
#include "table/components/CGamePlayChizi.h"
#include "table/wire/MSG_GS_GAME.h"
#include "table/wire/MSG_GameTurnEnd.h"

namespace {

class ChipsTest : public TableCompFixture {
protected:
    void SetUp() override {
        TableCompFixture::SetUp();
        seatAll(6, 0, {0, 1, 2}, 1000);
    }
    CGamePlayChip* chip(int view) const { return m_seats->getXZChipByViewId(view); }
    static MSG_GameTurnEnd turnEnd(const std::vector<int32_t>& pots) {
        MSG_GameTurnEnd t;
        t.potCount = static_cast<uint8_t>(pots.size());
        // The copy stops at nine pots, while potCount takes the size of the whole list. The tests
        // here pass five at most.
        for (size_t i = 0; i < pots.size() && i < 9; ++i) t.pots[i] = pots[i];
        return t;
    }
    // The digits of an amount holder's row, joined ("1" "5" for 1.5K).
    static std::string holderDigits(const lm::Node* holder) {
        // Only digit labels count, and the point is put between them here, not read from the dot
        // picture. The unit is left out, so 1 and 1K both give "1". A missing or empty holder
        // gives an empty string.
        std::string s;
        if (!holder || holder->getChildrenCount() == 0) return s;
        for (const lm::Node* p : holder->getChildren()[0]->getChildren())
            if (auto* a = dynamic_cast<const lm::AtlasLabel*>(p)) s += (s.empty() ? "" : ".") + a->getString();
        return s;
    }
    // Rounds of bets: each chair's bet rests on its plate.
    void bets(const std::vector<std::pair<int, int32_t>>& chairBets) {
        // addChip skips the flight, so the bets are in place without any time passing.
        for (const auto& cb : chairBets) m_seats->getXZChipByChairId(cb.first)->addChip(cb.second);
    }
};

TEST_F(ChipsTest, ThrowFliesFromTheSeatAndArrivesOnce) {
    CGamePlayChip* c = chip(1);
    // Makes view 1 the last bettor. Only then does the arrival step the queue;
    // ThrowDurationsAndTheNonLastBettor shows the other case.
    queue.lastView = 1;
    c->setGold(130);
    // The first draw of 3 moves the start of the first chip by 3 on both axes, from 8 to 5 left of
    // the seat and from 18 to 15 below it.
    CGameTableLink::pushRandValues({3, 0, 0, 0});
    c->throwChip(130);  // 100 + 10 + 10 + 10: four chips
    ASSERT_EQ(c->getThrowCount(), 4);
    const lm::Vec2 seat = m_seats->getPlayerPos(1);
    EXPECT_EQ(c->getThrowChip(0)->getPosition(), lm::Vec2(seat.x - 8 + 3, seat.y - 18 + 3));
    EXPECT_EQ(c->getThrowChip(0)->getOpacity(), 100);
    EXPECT_EQ(frameOf(c->getThrowChip(0)), "chouma3.png");
    // The expected durations fit 0.4 s for the first chip plus a delay for each chip before it:
    // 0.1 s in throws of two or three, 0.06 s in throws of four or six. The last of four so takes
    // 0.4 + 3 x 0.06 = 0.58 s.
    const float last = CGamePlayChip::throwDuration(3, 4);
    EXPECT_FLOAT_EQ(last, 0.58f);
    lm::TestKit::advance(last);
    // Chips lie 4 apart, so the fourth rests 12 above the plate's chip position.
    EXPECT_EQ(c->getThrowChip(3)->getPosition(), lm::Vec2(c->getChipPosition().x, c->getChipPosition().y + 12));
    // The last chip has landed, but the flying chips are exchanged for the stack and its amount
    // only about 0.1 s later.
    EXPECT_EQ(c->getThrowCount(), 4);
    EXPECT_FALSE(c->isDisplayed());
    lm::TestKit::advance(0.12);
    EXPECT_EQ(c->getThrowCount(), 0);
    EXPECT_EQ(c->getStackCount(), 4);
    EXPECT_TRUE(c->isDisplayed());
    EXPECT_EQ(holderDigits(c->getAmountHolder()), "130");
    EXPECT_EQ(queue.lastQueries, std::vector<int>({1}));
    EXPECT_EQ(queue.next, 1);
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(ChipsTest, ThrowDurationsAndTheNonLastBettor) {
    EXPECT_FLOAT_EQ(CGamePlayChip::throwDuration(0, 2), 0.4f);
    EXPECT_FLOAT_EQ(CGamePlayChip::throwDuration(2, 3), 0.6f);
    EXPECT_FLOAT_EQ(CGamePlayChip::throwDuration(5, 6), 0.7f);
    CGamePlayChip* c = chip(2);
    queue.lastView = 1;
    c->setGold(20);
    c->throwChip(20);  // two chips of 10: the last takes 0.5 s
    // The last chip lands at 0.5 s and the arrival follows near 0.6 s, so the samples at 0.58 and
    // 0.62 s enclose it.
    lm::TestKit::advance(0.58);
    EXPECT_EQ(c->getThrowCount(), 2);
    lm::TestKit::advance(0.04);
    EXPECT_EQ(c->getStackCount(), 2);
    EXPECT_EQ(queue.lastQueries, std::vector<int>({2}));
    // The queue was asked about view 2, but view 1 is the last bettor, so no step follows.
    EXPECT_EQ(queue.next, 0);
}

TEST_F(ChipsTest, ASecondThrowInTheAirArrivesOnceAndAClearStopsIt) {
    CGamePlayChip* c = chip(1);
    queue.lastView = 1;
    c->setGold(10);
    c->throwChip(10);
    lm::TestKit::advance(0.2);
    // setGold takes the whole bet and throwChip only the part that flies: 10 are on their way and
    // 30 more join them, so the amount reads 40. Both throws end in one arrival, or the queue
    // would step twice.
    c->setGold(40);
    c->throwChip(30);
    lm::TestKit::advance(2.0);
    EXPECT_EQ(queue.lastQueries, std::vector<int>({1}));
    EXPECT_EQ(queue.next, 1);
    EXPECT_EQ(holderDigits(c->getAmountHolder()), "40");
    // Cleared while the chips fly: no arrival, no stack, the queue untouched.
    c->setGold(20);
    c->throwChip(20);
    lm::TestKit::advance(0.2);
    c->clear();
    lm::TestKit::advance(2.0);
    // Still the one query from the throws before; the cleared throw never reached its arrival.
    EXPECT_EQ(queue.lastQueries.size(), 1u);
    EXPECT_EQ(queue.next, 1);
    EXPECT_EQ(c->getStackCount(), 0);
    EXPECT_FALSE(c->isDisplayed());
}

TEST_F(ChipsTest, ABetBelowOneThrowsNothing) {
    CGamePlayChip* c = chip(1);
    queue.lastView = 1;
    c->throwChip(0);
    c->throwChip(-5);
    EXPECT_EQ(c->getThrowCount(), 0);
    lm::TestKit::advance(1.0);
    // With nothing thrown there is no arrival either, so neither a query nor a step comes from
    // such a bet.
    EXPECT_TRUE(queue.lastQueries.empty());
    EXPECT_EQ(queue.next, 0);
    c->addChip(0);
    EXPECT_FALSE(c->isDisplayed());
}

TEST_F(ChipsTest, StackIsCappedAtSixButTheTextShowsTheWholeBet) {
    CGamePlayChip* c = chip(0);
    c->addChip(999999);
    EXPECT_EQ(c->getStackCount(), 6);
    EXPECT_EQ(c->getGold(), 999999);
    EXPECT_EQ(holderDigits(c->getAmountHolder()), "999.99");
    // Six chips of 100,000 stand for the bet, 4 apart in height, while the text and getGold keep
    // the full 999,999.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c->getStackChip(i)->getPositionY(), c->getChipPosition().y + 4 * i, 1e-4);
    c->clear();
    EXPECT_EQ(c->getStackCount(), 0);
    EXPECT_FALSE(c->isDisplayed());
    EXPECT_EQ(c->getGold(), 0);
}

TEST_F(ChipsTest, JitterFollowsTheDraws) {
    CGamePlayChip* c = chip(0);
    const float x = c->getChipPosition().x;
    // The first draw turns the shifting on and the next four belong to one chip each. The fifth
    // chip has no draw set for it, so the loop checks only four.
    CGameTableLink::pushRandValues({1, 5, 4, 3, 2});
    c->setGold(5, true);  // five chips of 1
    ASSERT_EQ(c->getStackCount(), 5);
    const float shifts[5] = {0.6f, 0.8f, -0.8f, -0.6f, 0.f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c->getStackChip(i)->getPositionX(), x + shifts[i], 1e-4) << i;
    CGameTableLink::pushRandValues({0, 5, 5, 5});
    c->setGold(3, true);  // first draw 0: none shifted
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c->getStackChip(i)->getPositionX(), x);
}

TEST_F(ChipsTest, PlateSidesBySeatCount) {
    struct Case {
        int seats;
        std::vector<int> left;
    };
    const Case cases[] = {{5, {3, 4}}, {6, {4}}, {9, {5, 6, 7}}};
    for (const Case& k : cases) {
        m_seats->changeMaxPlayerNum(k.seats);
        for (int v = 0; v < k.seats; ++v) {
            CGamePlayChip* c = CGamePlayChip::create();
            c->setParentLogic(m_seats);
            c->changeViewID(v);
            bool left = false;
            for (int l : k.left) left = left || l == v;
            // Plates on the left of the table are listed by view for each number of seats; every
            // other view must have its plate on the right.
            EXPECT_EQ(c->isPlateRight(), !left) << k.seats << " seats, view " << v;
            const lm::Vec2 a = m_seats->getXZChipPos(v);
            EXPECT_EQ(c->getPlate()->getPosition(), a);
            // An anchor of 1 puts the right edge of a left plate on the seat's chip position, so
            // the plate reaches away to the left; a right plate starts there.
            EXPECT_FLOAT_EQ(c->getPlate()->getAnchorPoint().x, left ? 1.f : 0.f);
        }
    }
}

TEST_F(ChipsTest, RowLayoutForOneToFourPots) {
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    // g is the step from one plate to the next, and left centres a full row of four: with w = 100
    // the step is 118 and the row 3 x 118 + 100 = 454 wide.
    const float w = m_pots->getChizi(0)->getPlateSize().width, g = w + 18, left = (v.width - (3 * g + w)) / 2;
    const float y = v.height / 2 + 45;
    // With no pot shown yet the first position is already that of a single centred pot.
    m_pots->setChiziPosition();
    EXPECT_EQ(m_pots->getChiziPosition(0), lm::Vec2((v.width - w) / 2, y));
    struct Case {
        std::vector<int32_t> pots;
        std::vector<float> xs;
    };
    // All x values are left edges. One pot is centred, two start at the row's left end and at the
    // centre line, three take both ends and the middle, and four fill the row.
    const std::vector<Case> cases = {
        {{100}, {(v.width - w) / 2}},
        {{100, 50}, {left, v.width / 2}},
        {{100, 50, 20}, {left, (v.width - w) / 2, left + 3 * g}},
        {{100, 50, 20, 10}, {left, left + g, left + 2 * g, left + 3 * g}},
    };
    for (const Case& c : cases) {
        MSG_GS_GAME scene;
        scene.potCount = static_cast<uint8_t>(c.pots.size());
        for (size_t i = 0; i < c.pots.size(); ++i) scene.pots[i] = c.pots[i];
        m_pots->gameSceneData(&scene);
        ASSERT_EQ(m_pots->getShownCount(), static_cast<int>(c.pots.size()));
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(m_pots->getChiziPosition(static_cast<int>(i)), lm::Vec2(c.xs[i], y)) << c.pots.size();
            EXPECT_EQ(m_pots->getChizi(static_cast<int>(i))->getPosition(), lm::Vec2(c.xs[i], y));
            EXPECT_TRUE(m_pots->getChizi(static_cast<int>(i))->isVisible());
        }
    }
    EXPECT_EQ(queue.next, 0);  // joining a hand touches no phase
}

TEST_F(ChipsTest, SceneDataSumsEveryPotAndShowsFour) {
    MSG_GS_GAME scene;
    scene.potCount = 6;
    // Each pot fits 32 bits but the six together do not, so the total needs a wider type. Pots
    // beyond the fourth count in the total without a plate of their own.
    for (int i = 0; i < 6; ++i) scene.pots[i] = 2000000000;
    m_pots->gameSceneData(&scene);
    EXPECT_EQ(m_pots->getTotalDiChi(), 12000000000LL);
    EXPECT_EQ(m_pots->getShownCount(), 4);
    EXPECT_EQ(lm::TestKit::textOf(m_pots->getChildByTag(5)->getChildren()[0]), "12B");
    EXPECT_TRUE(m_pots->getChildByTag(1)->isVisible());
}

TEST_F(ChipsTest, RoundEndCollectsIntoANewPotAndResumesAfterTheMove) {
    bets({{0, 100}, {1, 100}, {2, 100}});
    const MSG_GameTurnEnd t = turnEnd({300});
    // Called with false, this leaves the resting bets on their plates, so the collect still has
    // chips to move.
    m_seats->clearXZChip(false);
    m_pots->turnEndData(&t);
    EXPECT_EQ(queue.next, 0);
    CGamePlayChip* c = chip(1);
    EXPECT_GT(c->getStackChip(0)->getNumberOfRunningActions(), 0u);
    lm::TestKit::advance(0.5);
    EXPECT_EQ(c->getStackChip(0)->getOpacity(), 80);
    lm::TestKit::advance(0.26);  // arrival at 0.75 s
    EXPECT_EQ(c->getGold(), 0);
    EXPECT_EQ(c->getStackCount(), 0);
    EXPECT_EQ(m_pots->getTotalDiChi(), 300);
    EXPECT_EQ(m_pots->getShownCount(), 1);
    EXPECT_EQ(m_pots->getChizi(0)->getGold(), 300);
    EXPECT_EQ(queue.next, 0);
    // A new pot first moves to its place, so the queue waits about 0.4 s after the arrival, until
    // 1.17 s here.
    lm::TestKit::advance(0.41);
    EXPECT_EQ(queue.next, 1);
    // Next round: the same pot grows; it is redrawn and the queue goes on at the arrival.
    bets({{0, 50}, {1, 50}});
    const MSG_GameTurnEnd t2 = turnEnd({400});
    m_pots->turnEndData(&t2);
    lm::TestKit::advance(0.76);
    EXPECT_EQ(m_pots->getChizi(0)->getGold(), 400);
    // No pot is new this time, so there is no move to wait for and the step comes with the
    // arrival.
    EXPECT_EQ(queue.next, 2);
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 2);
}

TEST_F(ChipsTest, EqualPotsResumeAtOnceWithoutACollect) {
    MSG_GS_GAME scene;
    scene.potCount = 2;
    scene.pots[0] = 300;
    scene.pots[1] = 120;
    m_pots->gameSceneData(&scene);
    lm::TestKit::advance(0.2);
    const MSG_GameTurnEnd t = turnEnd({300, 120});
    m_pots->turnEndData(&t);
    // Pots that did not change mean no bets to collect, so the step comes inside the call and no
    // action is started.
    EXPECT_EQ(queue.next, 1);
    EXPECT_EQ(m_pots->getNumberOfRunningActions(), 0u);
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 1);
    // Side pots appear at the old last place and move out to the row.
    bets({{0, 80}, {1, 80}});
    const MSG_GameTurnEnd t2 = turnEnd({300, 200, 60});
    const lm::Vec2 oldLast = m_pots->getChiziPosition(1);
    m_pots->turnEndData(&t2);
    lm::TestKit::advance(0.76);
    EXPECT_EQ(m_pots->getShownCount(), 3);
    EXPECT_EQ(m_pots->getChizi(1)->getGold(), 200);
    EXPECT_EQ(m_pots->getChizi(2)->getGold(), 60);
    // At the arrival the third pot exists with its amount but has not reached its place yet; the
    // step waits until it has.
    EXPECT_NE(m_pots->getChizi(2)->getPosition(), m_pots->getChiziPosition(2));
    (void)oldLast;
    lm::TestKit::advance(0.41);
    EXPECT_EQ(m_pots->getChizi(2)->getPosition(), m_pots->getChiziPosition(2));
    EXPECT_EQ(queue.next, 2);
}

TEST_F(ChipsTest, FourPotsShownStillCollectAndResume) {
    MSG_GS_GAME scene;
    scene.potCount = 4;
    for (int i = 0; i < 4; ++i) scene.pots[i] = 100 * (i + 1);
    m_pots->gameSceneData(&scene);
    bets({{0, 500}, {1, 500}});
    const MSG_GameTurnEnd t = turnEnd({100, 200, 300, 400, 1000});
    m_pots->turnEndData(&t);
    lm::TestKit::advance(0.76);
    EXPECT_EQ(chip(0)->getGold(), 0);
    // 100 + 200 + 300 + 400 + 1000: the fifth pot is in the total but has no plate. As the row was
    // already full nothing moves out, and the queue steps at the arrival.
    EXPECT_EQ(m_pots->getTotalDiChi(), 2000);
    EXPECT_EQ(m_pots->getShownCount(), 4);
    EXPECT_EQ(queue.next, 1);
    lm::TestKit::advance(1.0);
    EXPECT_EQ(queue.next, 1);
}

TEST_F(ChipsTest, PotOfHundredSplitThreeWays) {
    CGamePlayChizi* pot = m_pots->getChizi(0);
    pot->display(100, m_pots->getChiziPosition(0));
    EXPECT_EQ(pot->getOpacity(), 100);
    lm::TestKit::advance(0.16);
    EXPECT_EQ(pot->getOpacity(), 255);
    pot->setPlayersCatchChip(3);
    EXPECT_EQ(pot->getShare(), 33);
    // 100 / 3 gives a share of 33, taken away once per winner: 67, 34, 1. The leftover 1 stays in
    // the pot, which is why the pot is still visible after the third winner.
    const int32_t left[3] = {67, 34, 1};
    for (int i = 0; i < 3; ++i) {
        pot->catchToPlayer(i);
        // However few chips are left in the pile, at least one flies to each winner.
        EXPECT_GE(pot->getCatchCount(), 1);
        EXPECT_EQ(pot->getGold(), left[i]);
        lm::TestKit::advance(1.2);
        EXPECT_EQ(pot->getCatchCount(), 0);
    }
    EXPECT_TRUE(pot->isVisible());
    EXPECT_EQ(pot->getGold(), 1);
    EXPECT_EQ(holderDigits(pot->getChildByTag(CGamePlayChizi::kTagHolder)), "1");
    // A winner's share that empties the pot clears it.
    pot->setPlayersCatchChip(1);
    // The only share is now the whole leftover, so the pot drops to 0 and hides at once, without
    // waiting for the flight.
    pot->catchToPlayer(0);
    EXPECT_FALSE(pot->isVisible());
    EXPECT_EQ(pot->getChipCount(), 0);
    lm::TestKit::advance(1.2);
}

TEST_F(ChipsTest, ChipsTimesShareOfABigPotPassThirtyTwoBits) {
    CGamePlayChizi* pot = m_pots->getChizi(0);
    // The pile stops at eight chips. Eight times the share is 8,000,000,000, so the product needs
    // 64 bits before the division brings it back to 4.
    pot->display(2000000000, m_pots->getChiziPosition(0));
    ASSERT_EQ(pot->getChipCount(), 8);
    pot->setPlayersCatchChip(2);
    pot->catchToPlayer(1);  // 8 x 1,000,000,000 / 2,000,000,000
    EXPECT_EQ(pot->getCatchCount(), 4);
    EXPECT_EQ(pot->getGold(), 1000000000);
    lm::TestKit::advance(1.2);
}

TEST_F(ChipsTest, CatchChipsFlyToTheSeat) {
    CGamePlayChizi* pot = m_pots->getChizi(0);
    pot->display(800, m_pots->getChiziPosition(0));  // eight chips of 100
    ASSERT_EQ(pot->getChipCount(), 8);
    pot->setPlayersCatchChip(2);
    pot->catchToPlayer(2);
    ASSERT_EQ(pot->getCatchCount(), 4);
    // The first chip flies for 0.5 s and each later one arrives 0.08 s after the one before, so
    // the fourth lands at 0.74 s. The samples are at 0.72 and 0.76 s.
    const float last = 0.5f + 0.08f * 3;
    lm::TestKit::advance(last - 0.02);
    // The seat and the flying chip are compared in world coordinates, so the position of their
    // parents does not matter.
    const lm::Vec2 seat = m_seats->toWorld(m_seats->getPlayerPos(2));
    EXPECT_NEAR(lm::TestKit::worldPosition(pot->getCatchChip(0)).x, seat.x, 0.5);
    lm::TestKit::advance(0.04);
    EXPECT_EQ(pot->getCatchCount(), 0);
    // Half of 800 is gone: the share of 400 took 8 x 400 / 800 = 4 of the eight chips.
    EXPECT_EQ(pot->getGold(), 400);
}

TEST_F(ChipsTest, TotalText) {
    m_pots->setTotalDiChi(1500);
    EXPECT_TRUE(m_pots->getChildByTag(1)->isVisible());
    lm::Node* holder = m_pots->getChildByTag(5);
    EXPECT_TRUE(holder->isVisible());
    auto* label = dynamic_cast<lm::BitmapLabel*>(holder->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "1.5K");
    EXPECT_EQ(label->getFontFile(), "fonts/game_number_dichi.fnt");
    EXPECT_EQ(label->getPosition(), lm::Vec2(0, -2));
    // 1500 + 2,147,483,647 is just past the 32-bit limit, so the sum has to be kept in 64 bits. It
    // still reads 2.14B because the fraction is cut.
    m_pots->addTotalDichi(2147483647);
    EXPECT_EQ(m_pots->getTotalDiChi(), 2147485147LL);
    EXPECT_EQ(static_cast<lm::BitmapLabel*>(holder->getChildren()[0])->getString(), "2.14B");
    // A total of 0 hides both the amount and the node with tag 1 instead of showing a zero.
    m_pots->setTotalDiChi(0);
    EXPECT_FALSE(m_pots->getChildByTag(1)->isVisible());
    EXPECT_FALSE(holder->isVisible());
}

}  // namespace
