/*
 * Checks the greedy split of an amount into chips, and the random source with its queue of preset
 * values. Chips are given as indexes into the value array, largest first, up to a cap, and a
 * remainder below the smallest value is dropped. Queued random values are served before the seeded
 * sequence and do not advance it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "utils/GameRandom.h"
#include "utils/GreedyChips.h"

namespace {

const int32_t kHall[10] = {1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};
const int32_t kTable[6] = {50, 100, 500, 1000, 5000, 10000};

TEST(GreedyChipsTest, LargestFirstAndTheRestBelowTheSmallestMakesNoChip) {
    struct Case {
        long long amount;
        std::vector<int> chips;
    };
    const Case cases[] = {
        {2500, {1}},  // one 2000, 500 dropped
        {999, {}},    // under the smallest value
        {0, {}},
        {-5000, {}},            // negative: nothing
        {18000, {3, 2, 1, 0}},  // 10000 + 5000 + 2000 + 1000
        {1000000, {9}},
        {3500000, {9, 9, 9, 8}},
    };
    for (const Case& c : cases) EXPECT_EQ(GreedyChips::build(c.amount, kHall, 10, 100), c.chips) << c.amount;
}

TEST(GreedyChipsTest, TheCapBoundsAHugeAmount) {
    // 2^31 - 1 is 2147 chips of the largest value and more: the cap keeps the first ones.
    const std::vector<int> capped = GreedyChips::build(2147483647LL, kHall, 10, 64);
    ASSERT_EQ(capped.size(), 64u);
    for (int i : capped) EXPECT_EQ(i, 9);
    // 2147 chips of 1000000 leave 483647, which takes 2 x 200000, then 50000, 20000, 10000, 2000
    // and 1000: 7 more chips, 2154 in all, with 647 dropped.
    EXPECT_EQ(GreedyChips::build(2147483647LL, kHall, 10, 3000).size(), 2154u) << "over 2,000 chips uncapped";
    EXPECT_TRUE(GreedyChips::build(5000, kHall, 10, 0).empty());
}

TEST(GreedyChipsTest, TheTablesValuesWithAZeroValueSkipped) {
    int32_t values[6] = {0, 100, 500, 1000, 5000, 10000};
    // 1650 gives 1000 + 500 + 100. The zero at index 0 must be passed over, since taking it would
    // never reduce the 50 left.
    EXPECT_EQ(GreedyChips::build(1650, values, 6, 10), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(GreedyChips::build(16050, kTable, 6, 10), (std::vector<int>{5, 4, 3, 0}));
    int out[2] = {-1, -1};
    // 30000 would need three chips of 10000; the cap of 2 keeps the writes inside out.
    EXPECT_EQ(GreedyChips::build(30000, kTable, 6, 2, out), 2);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[1], 5);
}

TEST(GameRandomTest, QueuedValuesComeFirstThenTheSeededSource) {
    GameRandom::setRandSeed(11);
    const int a = GameRandom::getRand(1000), b = GameRandom::getRand(1000);
    GameRandom::setRandSeed(11);
    GameRandom::pushRandValues({7, -1, 12});
    EXPECT_EQ(GameRandom::getRand(10), 7);
    EXPECT_EQ(GameRandom::getRand(10), 9) << "a negative value is taken modulo n into 0..n-1";
    EXPECT_EQ(GameRandom::getRand(5), 2);
    EXPECT_EQ(GameRandom::getRand(1000), a);
    EXPECT_EQ(GameRandom::getRand(1000), b);
    // A range of 0 has to be caught before the modulo, which is undefined for a zero divisor.
    EXPECT_EQ(GameRandom::getRand(0), 0);
    GameRandom::pushRandValues({3});
    GameRandom::setRandSeed(1);
    EXPECT_NE(GameRandom::getRand(2000000000), 3) << "a new seed drops the queue";
}

}  // namespace
