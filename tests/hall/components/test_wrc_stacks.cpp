/*
 * Checks how area totals turn into chips in a heap, amount texts and boxes, by fed pushes and
 * replies as well as by direct calls on a stack. A rise in an area's total is split into chips,
 * queued and dropped in paced steps, while a bubble shows the total. My own bet lies as a pile
 * until a reply confirms it, and then flies into the heap. Drops and flights need frames, so tests
 * let time pass before they read a finished heap.
 */
#include <cmath>
#include <string>
#include <vector>

#include "HallBetFixture.h"
#include "hall/components/WrcDeskInfo.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"

namespace {

class WrcStacks : public HallBetFixture {
protected:
    static Bytes push(const Areas& totals) { return R::AreaTotals(totals); }
    // A chip's value is told by its frame name, so the list shows which chips fell as well as how
    // many.
    std::vector<std::string> droppedFrames(int area) const {
        std::vector<std::string> out;
        for (lm::Node* n : stack(area)->getDroppedChips()) out.push_back(lm::TestKit::frameNameOf(n));
        return out;
    }
    // Frames until the stack's paced chain has nothing left to do, counting the drop steps.
    std::vector<size_t> dropSteps(int area) {
        // Chips already in the heap at the call make the first entry, since no later change of
        // size would report them. After that an entry is added when the size differs from the
        // frame before, so nine chips at three a step give 3, 6, 9. All 600 frames run, so a late
        // extra drop would show up too.
        std::vector<size_t> counts;
        size_t last = stack(area)->getDroppedChips().size();
        if (last) counts.push_back(last);
        for (int i = 0; i < 600; ++i) {
            lm::TestKit::frame();
            const size_t now = stack(area)->getDroppedChips().size();
            if (now != last) counts.push_back(now);
            last = now;
        }
        return counts;
    }
};

TEST_F(WrcStacks, ARiseOfTwentyFiveHundredDropsOneTwoThousandChip) {
    feed(402, push(Areas{0, 0, 2500, 0, 0, 0, 0}));
    lm::TestKit::advance(1.0);
    EXPECT_EQ(droppedFrames(2), (std::vector<std::string>{"wrc_cm_b_2.png"}));
    // The last-seen total moves on to the full 2500 although the chip is worth 2000, so the 500 is
    // not part of the next difference.
    EXPECT_EQ(stack(2)->getLastOthers(), 2500);
    EXPECT_EQ(stack(2)->getPending(), 0) << "the 500 left is not kept";
    EXPECT_EQ(played("wrc_add_chip.ogg"), 1);
    // The bubble at the total point shows the total.
    lm::Node* bubble = stack(2)->getChildByTag(WrcChipStack::kTagTotal);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(bubble), "wrc_qp_01.png");
    EXPECT_FLOAT_EQ(bubble->getPositionX(), 400 + 180);
    EXPECT_FLOAT_EQ(bubble->getPositionY(), 240 + 76);
    EXPECT_EQ(amountParts(bubble->getChildren()[0]), (std::vector<std::string>{"2", "wrc_txt_02b.png"}));
    // Landed inside one of the area's two rectangles, 14 in from its edges.
    const lm::Vec2 p = stack(2)->getDroppedChips()[0]->getPosition();
    // The area has two rectangles and the chip may land in either, so one match is enough. The
    // lower bounds are inclusive and the upper ones exclusive.
    bool inside = false;
    for (int r = 0; r < 2; ++r) {
        const lm::Rect& rect = stack(2)->getChipRect(r);
        inside = inside || (p.x >= rect.getMinX() + 14 && p.x < rect.getMaxX() - 14 && p.y >= rect.getMinY() + 14 &&
                            p.y < rect.getMaxY() - 14);
    }
    EXPECT_TRUE(inside) << p.x << ", " << p.y;
}

TEST_F(WrcStacks, ARiseUnderAThousandChangesTheBubbleOnly) {
    // 3000 makes a chip of 2000 and one of 1000. The 800 that follows is too small for a chip, so
    // the last-seen total stays at 3000 as the base of the next difference, while the bubble goes
    // to 3800 at once.
    feed(402, push(Areas{3000, 0, 0, 0, 0, 0, 0}));
    lm::TestKit::advance(1.0);
    ASSERT_EQ(stack(0)->getDroppedChips().size(), 2u);
    feed(402, push(Areas{3800, 0, 0, 0, 0, 0, 0}));
    lm::TestKit::advance(1.0);
    EXPECT_EQ(stack(0)->getDroppedChips().size(), 2u);
    EXPECT_EQ(stack(0)->getShownTotal(), 3800);
    EXPECT_EQ(stack(0)->getLastOthers(), 3000) << "the last-seen total stays";
    lm::Node* bubble = stack(0)->getChildByTag(WrcChipStack::kTagTotal);
    EXPECT_EQ(amountParts(bubble->getChildren()[0]), (std::vector<std::string>{"3", "wrc_txt_02b.png"}));
}

// A longer queue drops more chips in one step: nine chips fall three at a time, two fall one by
// one. That keeps the number of steps small however the total is made up here.
TEST_F(WrcStacks, NineQueuedChipsDropInThreeStepsTwoInTwo) {
    stack(3)->setTotalXZ(9000000, true);  // nine 1,000,000 chips
    const float step = stack(3)->getStepTime();
    EXPECT_EQ(stack(3)->getDropsPerStep(), 3);
    EXPECT_EQ(dropSteps(3), (std::vector<size_t>{3, 6, 9}));
    EXPECT_GE(step, 0.2f);
    EXPECT_LE(step, 0.4f);
    stack(4)->setTotalXZ(3000, true);  // 2000 and 1000
    EXPECT_EQ(stack(4)->getDropsPerStep(), 1);
    EXPECT_EQ(dropSteps(4), (std::vector<size_t>{1, 2}));
}

TEST_F(WrcStacks, StackTimesAtCreationAndBoundedOverIntervalChanges) {
    for (int a = 0; a < 7; ++a) {
        const float first = stack(a)->getFirstDelay(), step = stack(a)->getStepTime();
        // The first delay is 0, 0.1 or 0.2 s, compared with a tolerance because the values are
        // floats. A stack with the longest delay has the tighter upper bound on its step, 0.3 s
        // and not 0.4 s.
        EXPECT_TRUE(first == 0.f || std::fabs(first - 0.1f) < 1e-6 || std::fabs(first - 0.2f) < 1e-6) << first;
        EXPECT_GE(step, 0.2f - 1e-6);
        EXPECT_LE(step, (std::fabs(first - 0.2f) < 1e-6 ? 0.3f : 0.4f) + 1e-6) << "at most 0.3 s after 0.2 s";
    }
    // Read before a round changes the interval, so step0 is the drawn time itself. If each round
    // scaled the last product instead, ten 2s and ten 3s would multiply it by 6^10. The loop's
    // last pass, i = 19, sends interval 3, so the step must be step0 * 3.
    const float step0 = stack(0)->getStepTime();
    // Twenty rounds alternating the push interval between 2 and 3.
    for (int i = 0; i < 20; ++i) feed(401, R::RoundData(1, 15, 24, i % 2 ? 3 : 2, {}, Areas{}, 0));
    EXPECT_EQ(logic()->getPushSpaceTime(), 3);
    EXPECT_NEAR(stack(0)->getStepTime(), step0 * 3, 1e-5) << "scaled from the drawn time, not the last product";
    feed(401, R::RoundData(1, 15, 24, 2, {}, Areas{}, 0));
    EXPECT_NEAR(stack(0)->getStepTime(), step0 * 2, 1e-5);
}

// Amounts are cut down, not rounded: 2500000 reads 2 with a unit picture after it, and 999 stays
// as digits without one. The 3200000000 is above the signed 32-bit range, so the amount has to be
// carried in 64 bits.
TEST_F(WrcStacks, AmountTextsAreWholeNumbersWithTheirUnit) {
    EXPECT_EQ(amountParts(WrcChipStack::getMyGoldNumTxt(1500)), (std::vector<std::string>{"1", "wrc_txt_03b.png"}));
    EXPECT_EQ(amountParts(WrcChipStack::getMyGoldNumTxt(999)), (std::vector<std::string>{"999"}));
    EXPECT_EQ(amountParts(WrcChipStack::getMyGoldNumTxt(2500000)), (std::vector<std::string>{"2", "wrc_txt_03d.png"}));
    EXPECT_EQ(amountParts(WrcChipStack::getTotalNumTxt(3200000000LL)),
              (std::vector<std::string>{"3", "wrc_txt_02c.png"}));
}

TEST_F(WrcStacks, AConfirmedBoxFromWidthSixtyNineIsNineSliced) {
    // Icon 30 + 4 + the text + 2: two digits (22) make 58, three (33) make 69.
    lm::Node* narrow = WrcChipStack::buildGoldBox(99);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(dynamic_cast<lm::NineSlice*>(narrow), nullptr);
    EXPECT_EQ(lm::TestKit::frameNameOf(narrow), "wrc_qp_02.png");
    lm::Node* wide = WrcChipStack::buildGoldBox(999);
    auto* slice = dynamic_cast<lm::NineSlice*>(wide);
    ASSERT_NE(slice, nullptr);
    EXPECT_FLOAT_EQ(slice->getContentSize().width, 69);
    EXPECT_FLOAT_EQ(slice->getContentSize().height, 26);
    // The insets leave 15 points at each end, as 69 - 15 - 39 = 15, and the middle 39 can stretch.
    // The amount starts at 34, behind the icon's 30 and the gap of 4.
    EXPECT_FLOAT_EQ(slice->getCapInsets().origin.x, 15);
    EXPECT_FLOAT_EQ(slice->getCapInsets().size.width, 39);
    ASSERT_EQ(wide->getChildrenCount(), 2u);
    EXPECT_EQ(lm::TestKit::frameNameOf(wide->getChildren()[0]), "lob_gold_icon.png");
    EXPECT_FLOAT_EQ(wide->getChildren()[1]->getPositionX(), 34);
}

TEST_F(WrcStacks, TheConfirmationFliesTheWholeConfirmedAmountAndReplacesTheBox) {
    openBetting();
    // The unconfirmed bet is put in the session first, then refreashMyXZChip draws it as a pile
    // with a plain amount, without the icon that the confirmed box has.
    logic()->setMyXZGoldTmp(5, 12000);
    stack(5)->refreashMyXZChip(12000);
    ASSERT_EQ(stack(5)->getChildByTag(WrcChipStack::kTagPile)->getChildrenCount(), 2u) << "10000 and 2000";
    lm::Node* pending = stack(5)->getChildByTag(WrcChipStack::kTagMyGold);
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->getChildrenCount(), 1u) << "the amount alone";
    // Already 5000 confirmed earlier on the area: the confirmation flies all 17000.
    feed(421, R::XZResult(Areas{0, 0, 0, 0, 0, 40000, 0}, Areas{0, 0, 0, 0, 0, 17000, 0}, 33000));
    EXPECT_EQ(stack(5)->getChildByTag(WrcChipStack::kTagPile)->getChildrenCount(), 0u);
    // The flying chips are the moving ones; the others' bets drop without moving.
    std::vector<lm::Node*> flying;
    std::vector<std::string> frames;
    for (lm::Node* n : stack(5)->getDroppedChips())
        if (n->getNumberOfRunningActions() > 0) {
            flying.push_back(n);
            frames.push_back(lm::TestKit::frameNameOf(n));
        }
    // 17000 splits from the largest chip down into 10000, 5000 and 2000. The others' share is
    // 40000 - 17000 = 23000, which is also the last-seen total checked below.
    EXPECT_EQ(frames, (std::vector<std::string>{"wrc_cm_b_4.png", "wrc_cm_b_3.png", "wrc_cm_b_2.png"}))
        << "17000 from the pile point; the others' 23000 follow paced";
    ASSERT_EQ(flying.size(), 3u);
    // Start positions hold until time moves, so they are read before the advance of 0.45 s. The
    // second chip starts 5 points above the pile point.
    EXPECT_FLOAT_EQ(flying[1]->getPositionX(), 400 - 25);
    EXPECT_FLOAT_EQ(flying[1]->getPositionY(), 240 - 66 + 5);
    lm::Node* box = stack(5)->getChildByTag(WrcChipStack::kTagMyGold);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getChildrenCount(), 2u) << "the confirmed box: icon and amount";
    // With the anchor on its right edge the box keeps that edge at 375 and grows to the left as
    // the amount gets longer.
    EXPECT_FLOAT_EQ(box->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(box->getPositionX(), 400 - 25);
    EXPECT_EQ(stack(5)->getLastOthers(), 23000);
    EXPECT_EQ(played("game_xz_1.ogg"), 1);
    EXPECT_EQ(played("wrc_add_voice_full.ogg"), 0);
    lm::TestKit::advance(0.45);
    EXPECT_NE(flying[0]->getPositionY(), 240 - 66) << "moved into the heap";
}

TEST_F(WrcStacks, TwoAreasAtTheirLimitsPlayFullOnce) {
    openBetting();
    // Areas 3 and 4 both reach 50000 in one reply, and the voice must sound once for the reply,
    // not once for each area.
    feed(421, R::XZResult(Areas{0, 0, 0, 50000, 50000, 0, 0}, Areas{0, 0, 0, 50000, 50000, 0, 0}, 0));
    EXPECT_EQ(played("wrc_add_voice_full.ogg"), 1);
}

TEST_F(WrcStacks, AVoiceAfterMoreThanTwentyDropSteps) {
    // The counter has to be above 20, not at it. The empty push brings no chips of its own, yet it
    // is enough to have the counter checked. At 20 the three voices are summed, as any of them
    // could be drawn; at 21 the pushed value 2 fixes the draw, and playing sets the counter back
    // to 0.
    stacks()->setPushChipStepTime(20);
    feed(402, push(Areas{}));
    EXPECT_EQ(played("wrc_add_voice_0.ogg") + played("wrc_add_voice_1.ogg") + played("wrc_add_voice_2.ogg"), 0);
    stacks()->setPushChipStepTime(21);
    GameRandom::pushRandValues({2});
    feed(402, push(Areas{}));
    EXPECT_EQ(played("wrc_add_voice_2.ogg"), 1);
    EXPECT_EQ(stacks()->getPushChipStepTime(), 0);
}

TEST_F(WrcStacks, HugeTotalsStayExactAndTheirChipsCapped) {
    stack(1)->setTotalXZ(2147483647, true);
    EXPECT_LE(stack(1)->getQueue().size(), static_cast<size_t>(WrcChipStack::kMaxBatchChips));
    for (int i = 0; i < 20; ++i) {
        // After the clear the total goes from the largest 32-bit value to the smallest:
        // -2147483648 - 2147483647 = -4294967295, which needs 64 bits. The repeats show that clear
        // carries nothing over into the next pass.
        stack(1)->clear();
        stack(1)->setTotalXZ(2147483647, false);
        stack(1)->setTotalXZ(-2147483647 - 1, false);
    }
    EXPECT_EQ(stack(1)->getPending(), -4294967295LL) << "the difference of two 32-bit totals, exact";
    // Each pass raises the total by another 2147483647 with no clear in between, so the queue
    // would keep growing without its cap.
    for (int i = 0; i < 30; ++i) stack(1)->setTotalXZ(2147483647LL * (i + 2), true);
    EXPECT_LE(stack(1)->getQueue().size(), static_cast<size_t>(WrcChipStack::kMaxHeapChips)) << "the heap is bounded";
    // My own confirmed amount below zero from a hostile 421 makes no chip and no wrap.
    stack(2)->setMyXZConfirm(2147483647, -2147483647 - 1);
    // The others' share is the total less mine, so an amount of mine below zero adds to it:
    // 2147483647 + 2147483648 = 4294967295.
    EXPECT_EQ(stack(2)->getLastOthers(), 4294967295LL);
}

TEST_F(WrcStacks, ALostAreaKeepsItsHeapUntilStepTenAndMyWinIsCollected) {
    feed(401, round(1, 20, 24));  // a fresh round
    lm::TestKit::advance(6.1);
    ASSERT_EQ(logic()->getWrcStatus(), WRC_STATUS_BETTING);
    feed(402, push(Areas{5000, 0, 5000, 0, 0, 0, 0}));
    lm::TestKit::advance(0.5);
    ASSERT_EQ(stack(0)->getDroppedChips().size(), 1u);
    ASSERT_EQ(stack(2)->getDroppedChips().size(), 1u);
    // Desk and session start from the same 40000, so the 46000 that comes with 320 differs from it
    // by exactly the win of 6000.
    desk()->setMyGold(40000);
    logic()->getMyGameInfo().gold = 40000;
    // In the outcomes -1 stands for a lost area and 1 for the won one. Areas 0 and 2 hold one chip
    // each, so the two heaps can be compared at step 10.
    std::array<float, 7> outcomes{-1, -1, 1, -1, -1, -1, -1};
    feed(401, round(2, 15, 15));
    feed(404, R::RoundResult(outcomes, Areas{0, 0, 6000, 0, 0, 0, 0}, 6000, 0, 0, 0, "", 0));
    feed(320, R::GoldGem(10, 46000));
    EXPECT_EQ(desk()->getShownGold(), 40000) << "the win waits for its collection";
    // Steps 4 (2.0 s) and 5 to 8 (12.5 s) before the lights of step 9.
    while (progress()->getCurrentProcess() != WRC_PROCESS_WIN_LIGHT) {
        lm::TestKit::frame();
        // This check ends the loop if the steps run out before the lights; without it the loop
        // would never stop.
        ASSERT_FALSE(progress()->isIdle());
    }
    EXPECT_EQ(stack(0)->getDroppedChips().size(), 1u) << "lost, but kept until step 10";
    ASSERT_EQ(collect()->getChildrenCount(), 1u);
    lm::Node* box = collect()->getChildren()[0];
    EXPECT_FLOAT_EQ(box->getPositionX(), 400 + 268);
    while (progress()->getCurrentProcess() != WRC_PROCESS_COLLECT) lm::TestKit::frame();
    EXPECT_EQ(stack(0)->getDroppedChips().size(), 0u) << "step 10 clears the lost area";
    EXPECT_EQ(stack(2)->getDroppedChips().size(), 1u) << "the won area keeps its heap";
    // The collection is over within 1.35 s, and the second after it covers the count-up: 6000 >> 3
    // = 750 a tick, so eight ticks of 0.1 s reach 46000.
    lm::TestKit::advance(1.35);
    EXPECT_EQ(collect()->getChildrenCount(), 0u);
    EXPECT_EQ(played("wrc_gold_add.ogg"), 1);
    EXPECT_EQ(logic()->getMyWinGoldTmp(), 0);
    lm::TestKit::advance(1.0);
    EXPECT_EQ(desk()->getShownGold(), 46000) << "counted up to my gold";
}

}  // namespace
