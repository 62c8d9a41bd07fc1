/*
 * Checks the timed steps of a round without a peer: feed hands a record to the hall as if it had
 * just arrived, and watch moves the clock and returns each step change with its time. A 401 starts
 * step 1 with 2 and 3 queued behind it, the betting clock brings step 4, and a 404 queues 5 to 11;
 * step 0 means that nothing is running. Times are seconds from the round start, so a later watch
 * is given the time already passed as its second argument where its results are compared with that
 * start.
 */
#include <string>
#include <vector>

#include "HallSceneFixture.h"
#include "hall/components/WrcChipStack.h"
#include "hall/popups/WrcBankruptLayer.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"

namespace {

class WrcProgress : public HallSceneFixture {
protected:
    // Each expected step starts within two frames of its time.
    static void expectSteps(const std::vector<StepStart>& seen, const std::vector<StepStart>& want) {
        // A wrong count leaves only this helper, which keeps the loop from reading past the end of
        // seen; the calling test runs on.
        ASSERT_EQ(seen.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE("change " + std::to_string(i));
            EXPECT_EQ(seen[i].step, want[i].step);
            EXPECT_NEAR(seen[i].at, want[i].at, 2.0 / 60);
        }
    }
    // A fresh round whose clock of 8 s closes betting 8 s after the start.
    void freshRound() {
        // The login comes first, so that the round record meets a hall that is ready for it.
        login();
        feed(401, round(1, 8, 12));
    }
};

// The whole timetable of a round: each step's length is the gap to the next start, so step 1 lasts
// 3.2 s, step 2 1.8 s and step 3 1.0 s. The queue is then empty from 6.0 until the clock closes
// betting at 8.0.
TEST_F(WrcProgress, AnUninterruptedRound) {
    freshRound();
    // The deal starts with the record.
    EXPECT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_DEAL);
    // Steps 2 and 3; the running step 1 is no longer counted.
    EXPECT_EQ(progress()->queuedCount(), 2u);
    std::vector<StepStart> seen = watch(9.0);
    expectSteps(seen, {{2, 3.2}, {3, 5.0}, {0, 6.0}, {4, 8.0}});
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_CLOSED);
    feed(404, R::RoundResult(Areas{}, 0, 0, "", 0));
    EXPECT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_XZ_STOP) << "the result waits behind step 4";
    // Starts at 9.0, in the middle of step 4, which runs from 8.0 to 10.0. The result's steps
    // therefore begin at 10.0, not when the record came.
    seen = watch(21.0, 9.0);
    expectSteps(seen, {{5, 10.0}, {6, 13.0}, {7, 16.5}, {8, 20.0}, {9, 22.5}, {10, 24.5}, {11, 27.5}, {0, 28.5}});
    EXPECT_NEAR(28.5 - 8.0, 20.5, 1e-9);
    EXPECT_TRUE(progress()->isIdle());
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_RESULT);
}

// Each watch stops about 0.1 s after a step begins, so the checks see that step's work and nothing
// of the next one.
TEST_F(WrcProgress, EachStepDoesItsWork) {
    freshRound();
    WrcChipSelect* select = m_layer->getWrcChipSlelect();
    WrcPlayMenu* menu = m_layer->getWrcPlayMenu();
    WrcChipStackManager* stacks = m_layer->getWrcChipStackManager();
    WrcChipStackCollect* collect = m_layer->getWrcChipCollect();
    WrcChipXZRect* areas = m_layer->getWrcChipXZRect();
    ASSERT_TRUE(select && menu && stacks && collect && areas);
    EXPECT_NE(poker()->getChildByTag(WrcDeskPoker::kTagDeck), nullptr) << "step 1 deals";
    watch(3.3);
    EXPECT_NE(m_layer->getWrcGameTip()->getChildByTag(WrcGameTip::kTagBar), nullptr) << "step 2 shows the start tip";
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_NONE);
    // 3.3 + 1.8 = 5.1 s, just past the start of step 3 at 5.0.
    watch(1.8);
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_BETTING) << "step 3 opens betting";
    EXPECT_TRUE(select->isSelectMode());
    EXPECT_TRUE(select->getMenu()->isVisible()) << "chips can be chosen";
    EXPECT_TRUE(menu->getConfirmButton()->isEnabled());
    EXPECT_TRUE(menu->getClearButton()->isEnabled());
    // A bet not yet confirmed leaves with step 4.
    logic()->setMyXZGoldTmp(0, 500);
    // On to 8.1 s, just past the closing of betting at 8.0.
    watch(3.0);
    EXPECT_EQ(sent(420), 1u);
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_CLOSED);
    EXPECT_FALSE(select->isSelectMode());
    EXPECT_FALSE(select->getMenu()->isVisible());
    EXPECT_FALSE(menu->getConfirmButton()->isEnabled());
    // Its answer puts my box on area 0; the others' bets heap on area 2.
    feed(421, R::XZResult(Areas{500, 0, 5000, 0, 0, 0, 0}, Areas{500, 0, 0, 0, 0, 0, 0}, 49500));
    EXPECT_NE(stacks->getStack(0)->getChildByTag(WrcChipStack::kTagMyGold), nullptr);
    feed(404, R::RoundResult(Areas{1000, 0, 0, 0, 0, 0, 0}, 1000, 0, "", 0));
    watch(2.0);
    EXPECT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_OPEN_PUBLIC);
    EXPECT_EQ(logic()->getWrcStatus(), WRC_STATUS_RESULT);
    // The lengths of steps 5 to 8 add up to 12.5 s. From 10.1 s this leads to 22.6 s, just past
    // the start of step 9 at 22.5.
    watch(3.0 + 3.5 + 3.5 + 2.5);
    ASSERT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_WIN_LIGHT);
    EXPECT_NE(areas->getChildByTag(WrcChipXZRect::kTagLightBase + 0), nullptr) << "the area I won lights";
    EXPECT_EQ(stacks->getStack(0)->getChildByTag(WrcChipStack::kTagMyGold), nullptr) << "my box goes";
    EXPECT_TRUE(collect->getHaveWinChip());
    EXPECT_EQ(collect->getChildrenCount(), 1u) << "the win box";
    EXPECT_FALSE(collect->isScheduled("collectRunEnd")) << "step 10 not yet";
    // The heap's size is kept to compare after step 10, when the collecting must have left this
    // area alone.
    const size_t heap = stacks->getStack(2)->getDroppedChips().size();
    EXPECT_GT(heap, 0u);
    watch(2.0);
    EXPECT_TRUE(collect->isScheduled("collectRunEnd")) << "the boxes fly to my gold";
    EXPECT_EQ(stacks->getStack(2)->getDroppedChips().size(), heap) << "area 2 neither won nor lost: kept";
}

// A result that arrives before betting was closed by the clock: step 4 is left out, but step 3
// still runs its full second.
TEST_F(WrcProgress, TheResultDuringStepThreesPause) {
    freshRound();
    watch(5.5);
    ASSERT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_XZ_START);
    feed(404, R::RoundResult(Areas{}, 0, 0, "", 0));
    // 5 to 11 are seven steps; an eighth would be the closing step.
    EXPECT_EQ(progress()->queuedCount(), 7u) << "steps 5 to 11 only: no step 4";
    const std::vector<StepStart> seen = watch(1.0, 5.5);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].step, WRC_PROCESS_OPEN_PUBLIC);
    EXPECT_NEAR(seen[0].at, 6.0, 2.0 / 60) << "1.0 s after step 3";
}

// A new 401 does not wait for the result's steps to finish. It throws away what is queued and
// starts with the deal.
TEST_F(WrcProgress, ANewRoundDuringTheResultDealsAtOnce) {
    freshRound();
    watch(9.0);
    feed(404, R::RoundResult(Areas{}, 0, 0, "", 0));
    // 9.0 + 5.0 = 14.0 s lies inside step 6, which runs from 13.0 to 16.5.
    watch(5.0);
    ASSERT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_PLAYER_COM);
    feed(401, round(1, 20, 24));
    EXPECT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_DEAL);
    EXPECT_EQ(progress()->queuedCount(), 2u) << "the old round's steps are gone";
    // No second argument here, so the times count from the new record. A leftover of the old
    // step's pause would show as a change other than the one at 3.2.
    const std::vector<StepStart> seen = watch(3.3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].step, WRC_PROCESS_START_TIP);
    EXPECT_NEAR(seen[0].at, 3.2, 2.0 / 60) << "the old pause no longer runs";
}

TEST_F(WrcProgress, StepTenOpensTheReliefOnlyWhenBankrupt) {
    for (bool bankrupt : {false, true}) {
        SCOPED_TRACE(bankrupt ? "bankrupt" : "not bankrupt");
        // A new layer for each pass, so that nothing of the first round is carried into the
        // second.
        newLayer();
        freshRound();
        watch(9.0);
        // The relief of someone else leaves the flag clear.
        feed(350, R::Bankrupt(bankrupt ? kMe : kMe + 1, 100, 0, 30, 1));
        EXPECT_EQ(logic()->getBankruptcy(), bankrupt);
        feed(404, R::RoundResult(Areas{}, 0, 0, "", 0));
        // The first 1.0 is what remains of step 4 at 9.0 s, followed by the lengths of steps 5 to
        // 9. That is 15.5 s, so step 10 has been running for 0.1 s.
        watch(1.0 + 3.0 + 3.5 + 3.5 + 2.5 + 2.0 + 0.1);
        ASSERT_EQ(progress()->getCurrentProcess(), WRC_PROCESS_COLLECT);
        EXPECT_EQ(m_layer->getChildByTag(WrcGameLayer::kTagBankrupt) != nullptr, bankrupt);
        EXPECT_EQ(m_layer->getLayerStack().size(), bankrupt ? 1u : 0u);
    }
}

TEST_F(WrcProgress, EachStepIsARoundEvent) {
    freshRound();
    // Cleared after the deal has begun, so step 1 is not among the entries.
    lm::Journal::instance().clear();
    watch(6.5);
    std::vector<int64_t> steps;
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
        if (e.kind != "round") continue;
        for (const lm::Journal::Field& f : e.fields)
            if (f.key == "step") steps.push_back(f.value.i);
    }
    // The 6.5 s also cover the change to 0 at 6.0, which is not written as a step.
    EXPECT_EQ(steps, (std::vector<int64_t>{2, 3}));
}

}  // namespace
