#pragma once

#include <cstdint>
#include <map>

struct MSG_GameEnd;

// The fun statuses shown over the seats at a hand's end, when the room turns
// them on. Plain rules on the hand-end record (at most one per seat, the first
// rule that holds in this order):
//   9 blood shark  won at least 100 big blinds
//   8 big shark    won at least 50 big blinds
//   7 shark        won at least 20 big blinds
//   6 all clean    took every pot of a hand with two pots or more
//   5 series win   won a pot in three hands or more in a row
//   2 lucky dog    won a pot at showdown with one pair or less
//   1 unlucky      lost at showdown holding three of a kind or better
//   4 not enough   left with chips, but fewer than the big blind
//   3 rich man     left with at least 200 big blinds
// Win streaks are kept by user id across hands.
class GameProcessStatus {
public:
    enum Status : int {
        kNone = 0,
        kUnlucky = 1,
        kLuckyDog = 2,
        kRichMan = 3,
        kNotEnough = 4,
        kSeriesWin = 5,
        kAllClean = 6,
        kShark = 7,
        kBigShark = 8,
        kBloodShark = 9,
    };
    static constexpr int kSeriesHands = 3;
    // Hand types as the evaluator numbers them.
    static constexpr int kTypeOnePair = 2;
    static constexpr int kTypeThreeOfAKind = 4;

    // Statuses per chair for a hand end; userIds[chair] is 0 for an empty
    // chair (its status stays 0). bigBlind <= 0 turns the amount rules off.
    void compute(const MSG_GameEnd& end, const int32_t userIds[9], const uint8_t inHand[9], int seatCount,
                 int32_t bigBlind, int out[9]);
    int getWinStreak(int32_t userId) const;
    void clear() { m_streaks.clear(); }

private:
    std::map<int32_t, int> m_streaks;
};
