/*
 * Checks how chairs, the table's own seat numbers, turn into views, the seat numbers as the local
 * player sees them. While he sits, his chair is view 0 and the rest follow in chair order. For a
 * watcher the rotation comes from whoever is seated, and with nobody seated chair and view are
 * equal, so the order of sitting and leaving calls decides the result.
 */
#include <gtest/gtest.h>

#include "table/seats/GameSeatViews.h"

namespace {

GameSeatViews table(int count) {
    GameSeatViews v;
    EXPECT_TRUE(v.setMaxPlayerNum(count));
    return v;
}

TEST(GameSeatViews, SeatedRotationForEveryOwnChair) {
    for (int n : {5, 6, 9}) {
        for (int mine = 0; mine < n; ++mine) {
            GameSeatViews v = table(n);
            ASSERT_TRUE(v.meSitDown(mine));
            EXPECT_EQ(v.getMyChairID(), mine);
            for (int chair = 0; chair < n; ++chair) {
                // n is added before the remainder because chair - mine can be negative: n 5, mine
                // 3, chair 1 gives (1 - 3 + 5) % 5 = 3.
                const int expected = (chair - mine + n) % n;
                EXPECT_EQ(v.getViewIdByChairId(chair), expected) << "n " << n << " mine " << mine << " chair " << chair;
                EXPECT_EQ(v.getChairIdByViewId(expected), chair);
            }
        }
    }
}

TEST(GameSeatViews, ChairsOutsideTheTableHaveNoView) {
    GameSeatViews v = table(6);
    v.meSitDown(4);
    for (int chair : {-1, -9, 6, 8, 9, 255}) EXPECT_EQ(v.getViewIdByChairId(chair), -1) << chair;
    EXPECT_EQ(v.getChairIdByViewId(-1), -1);
    EXPECT_EQ(v.getChairIdByViewId(6), -1);
    EXPECT_FALSE(v.userSeated(6));
    EXPECT_FALSE(v.userSeated(-1));
    EXPECT_FALSE(v.meSitDown(7));
    EXPECT_EQ(v.getMyChairID(), 4);
}

TEST(GameSeatViews, SeatCountOutsideOneToNineIsRefused) {
    GameSeatViews v;
    EXPECT_EQ(v.getMaxPlayerNum(), 9);
    for (int bad : {0, -1, 10, 100}) EXPECT_FALSE(v.setMaxPlayerNum(bad));
    EXPECT_EQ(v.getMaxPlayerNum(), 9);
}

TEST(GameSeatViews, WatcherWithNobodySeatedSeesChairsAsViews) {
    GameSeatViews v = table(9);
    EXPECT_FALSE(v.isMeSeated());
    EXPECT_EQ(v.getMyChairID(), 0);
    for (int chair = 0; chair < 9; ++chair) EXPECT_EQ(v.getViewIdByChairId(chair), chair);
    v.userSeated(3);
    v.userSeated(7);
    EXPECT_EQ(v.getViewIdByChairId(3), 3);
    EXPECT_EQ(v.getViewIdByChairId(7), 7);
}

TEST(GameSeatViews, WatcherKeepsTheRotationAfterStandingUp) {
    GameSeatViews v = table(6);
    v.userSeated(1);
    v.meSitDown(4);
    EXPECT_EQ(v.getViewIdByChairId(1), 3);  // (1 - 4) mod 6, never negative
    v.meStandUp();
    EXPECT_EQ(v.getMyChairID(), 0);
    // Seated users and newcomers follow the first seated entry's rotation.
    EXPECT_EQ(v.getViewIdByChairId(1), 3);
    EXPECT_EQ(v.getViewIdByChairId(4), 0);
    v.userSeated(5);
    // Chair 1 holding view 3 puts view 0 at chair 4, so chair 5 gets (5 - 4) mod 6 = 1.
    EXPECT_EQ(v.getViewIdByChairId(5), 1);
    EXPECT_EQ(v.getViewIdByChairId(0), 2);
    // Everybody leaves: chairs are views again.
    v.userLeft(1);
    v.userLeft(4);
    v.userLeft(5);
    EXPECT_EQ(v.getViewIdByChairId(5), 5);
}

TEST(GameSeatViews, LeavingOwnChairEndsTheSeatedRotation) {
    GameSeatViews v = table(5);
    v.meSitDown(2);
    v.userSeated(0);
    v.userLeft(2);
    EXPECT_FALSE(v.isMeSeated());
    // Chair 0 keeps (0 - 2 + 5) % 5 = 3 from the time chair 2 was the player's own.
    EXPECT_EQ(v.getViewIdByChairId(0), 3);
}

TEST(GameSeatViews, WrapIsNeverNegative) {
    EXPECT_EQ(GameSeatViews::wrap(-1, 9), 8);
    // In C++ -10 % 9 is -1, so 9 has to be added to reach 8.
    EXPECT_EQ(GameSeatViews::wrap(-10, 9), 8);
    EXPECT_EQ(GameSeatViews::wrap(9, 9), 0);
    // A count of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(GameSeatViews::wrap(5, 0), 0);
}

}  // namespace
