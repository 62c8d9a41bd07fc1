/*
 * Presses the slot's buttons, hands it replies and compares the two reels' strips with the cards
 * in those replies. A start reply gives both results and builds both strips. Advancing the clock
 * 1.8 s lets the roll end; the cards on show are then the results, and they become position 0 of
 * the next strips. A change reply rolls one reel and leaves the other's strip alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "SlotFixture.h"
#include "utils/GameRandom.h"

// The reels' strips over many seeds: position 0 the card on show, 17 the result, 16 fillers
// drawn without replacement from one pool per start that holds neither result card.
namespace {

class SlotStrips : public SlotFixture {};

TEST_F(SlotStrips, StartStripsHoldTheirEndsAndShareNoFiller) {
    openMachine();
    DravoSlot* m = machine();
    ASSERT_NE(m, nullptr);
    // Read before the press, since each new strip must begin with the card its reel shows now.
    int before[2] = {m->getCurCard(0), m->getCurCard(1)};
    const std::array<int, 52>& all = DravoSlot::allCardData();
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GameRandom::setRandSeed(seed);
        // Seed 1 picks entries 7 and 14, seed 10 entries 18 and 9: the results vary, yet repeat
        // from run to run.
        const int a = all[(seed * 7) % 52], b = all[(seed * 11 + 3) % 52];
        if (a == b) continue;
        ASSERT_TRUE(press(m->getButton(DravoSlot::kStart)));
        deliver(startReply(a, b, 0));
        std::set<int> fillers[2];
        for (int r = 0; r < 2; ++r) {
            const auto& strip = m->getStrip(r);
            EXPECT_EQ(strip[0], before[r]);
            EXPECT_EQ(strip[17], r == 0 ? a : b);
            for (int i = 1; i <= 16; ++i) {
                EXPECT_NE(strip[i], a);
                EXPECT_NE(strip[i], b);
                EXPECT_NE(strip[i], 0);
                // insert reports false for a value already in the set, which is how a second draw
                // shows.
                EXPECT_TRUE(fillers[r].insert(strip[i]).second) << "drawn twice";
            }
        }
        for (int c : fillers[0]) EXPECT_EQ(fillers[1].count(c), 0u) << "shared filler " << c;
        lm::TestKit::advance(1.8f);
        EXPECT_EQ(m->getCurCard(0), a);
        EXPECT_EQ(m->getCurCard(1), b);
        press(m->getButton(DravoSlot::kStop));
        deliver(endReply(0, 0));
        lm::TestKit::advance(2.1f);
        before[0] = a;
        before[1] = b;
    }
}

TEST_F(SlotStrips, TheSameSeedGivesTheSameStrips) {
    std::array<int, 18> first{};
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // Rebuilds the fixture by hand so that the second run starts anew; first is an array
            // copied by value and outlives the old machine.
            TearDown();
            SetUp();
        }
        GameRandom::setRandSeed(77);
        openMachine();
        press(machine()->getButton(DravoSlot::kStart));
        deliver(startReply(0x11, 0x22, 0));
        if (run == 0)
            first = machine()->getStrip(1);
        else
            EXPECT_EQ(machine()->getStrip(1), first);
    }
}

TEST_F(SlotStrips, AChangeRollsOnlyItsReel) {
    openMachine();
    press(machine()->getButton(DravoSlot::kStart));
    deliver(startReply(0x11, 0x22, 0));
    lm::TestKit::advance(1.8f);
    // A copy, not a reference: it must keep the old cards while the right reel rolls.
    const auto left = machine()->getStrip(0);
    press(machine()->getButton(DravoSlot::kChangeRight));
    deliver(changeReply(1, 0x35, 0));
    EXPECT_EQ(machine()->getStrip(0), left);
    EXPECT_EQ(machine()->getStrip(1)[0], 0x22);
    EXPECT_EQ(machine()->getStrip(1)[17], 0x35);
    EXPECT_FALSE(machine()->getButton(DravoSlot::kStop)->isEnabled()) << "disabled while it rolls";
    lm::TestKit::advance(1.8f);
    EXPECT_TRUE(machine()->getButton(DravoSlot::kStop)->isEnabled());
    EXPECT_EQ(machine()->getCurCard(1), 0x35);
}

}  // namespace
