/*
 * Checks the pure card logic of HallScript and the byte layout of the record HallRecords builds
 * from it. Deal turns a seed into nine cards, Judge turns those cards into both best hands and a
 * winner, and StartCards and RoundEnd put a round into what is sent. The nine cards keep one order
 * throughout: five public, two of the banker's, two of the player's.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "peer/hall/HallRecords.h"
#include "peer/hall/HallScript.h"

namespace {

using peer::HallRecords;
using peer::HallScript;

// Suits 0 diamonds, 1 clubs, 2 hearts, 3 spades; ranks 1 (ace) to 13.
uint8_t C(int suit, int rank) { return static_cast<uint8_t>(suit << 4 | rank); }
const int D = 0, K = 1, H = 2, S = 3;

// The set drops duplicates, so a size of nine proves that no card was dealt twice. The high four
// bits of a card are its suit and the low four its rank, as C builds them: C(H, 13) is 0x2D.
TEST(HallScriptTest, DealsNineDifferentCards) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        const std::array<uint8_t, 9> cards = HallScript::Deal(seed);
        std::set<uint8_t> seen(cards.begin(), cards.end());
        EXPECT_EQ(seen.size(), 9u) << seed;
        for (uint8_t c : cards) {
            EXPECT_LE(c >> 4, 3) << seed;
            EXPECT_GE(c & 0x0F, 1) << seed;
            EXPECT_LE(c & 0x0F, 13) << seed;
        }
    }
    EXPECT_NE(HallScript::Deal(1), HallScript::Deal(2));
}

TEST(HallScriptTest, JudgesEachSidesBestFiveAndTheWinner) {
    struct Case {
        const char* name;
        std::array<uint8_t, 9> cards;  // five public, the banker's two, the player's two
        uint8_t winner, bankerType, playerType;
    };
    const Case all[] = {
        // The banker's aces full beat the player's flush.
        {"full house over flush",
         {C(S, 1), C(H, 1), C(S, 9), C(S, 4), C(D, 9), C(D, 1), C(K, 4), C(S, 12), C(S, 2)},
         1,
         7,
         6},
        // The player's straight beats the banker's pair.
        {"straight over pair",
         {C(H, 5), C(K, 6), C(D, 7), C(S, 13), C(H, 2), C(D, 13), C(K, 3), C(S, 8), C(H, 9)},
         2,
         2,
         5},
        // The board plays for both: a tie.
        {"the board plays",
         {C(S, 10), C(S, 11), C(S, 12), C(S, 13), C(S, 1), C(D, 2), C(K, 3), C(H, 4), C(D, 5)},
         0,
         10,
         10},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        const HallRecords::Hands h = HallScript::Judge(c.cards);
        EXPECT_EQ(h.winner, c.winner);
        EXPECT_EQ(h.bankerType, c.bankerType);
        EXPECT_EQ(h.playerType, c.playerType);
        // The best five are five of each side's seven cards.
        for (const auto* best : {&h.bankerBest, &h.playerBest}) {
            // The address tells whose five cards these are. The banker may use cards 5 and 6, the
            // player 7 and 8, and both may use 0 to 4.
            const bool banker = best == &h.bankerBest;
            for (uint8_t b : *best) {
                bool found = false;
                for (int i = 0; i < 5; ++i) found = found || c.cards[i] == b;
                found = found || b == c.cards[banker ? 5 : 7] || b == c.cards[banker ? 6 : 8];
                EXPECT_TRUE(found) << int(b);
            }
        }
    }
}

TEST(HallScriptTest, TheStartShowsBothSidesAndThePublicCardsAsked) {
    HallScript::Round r;
    r.cards = HallScript::Deal(7);
    r.publicShown = 3;
    const std::array<uint8_t, 9> start = HallScript::StartCards(r);
    // With three public cards shown, places 3 and 4 are zero, while the four private cards at 5 to
    // 8 are there from the start.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(start[i], (i == 3 || i == 4) ? 0 : r.cards[i]) << i;
    r.publicShown = 0;
    EXPECT_EQ(HallScript::StartCards(r)[0], 0);
}

TEST(HallScriptTest, TheEndRecordAsLaidOut) {
    const std::array<uint8_t, 9> cards{1, 2, 3, 4, 5, 6, 7, 8, 9};
    HallRecords::Hands h;
    h.bankerType = 4;
    h.bankerBest = {0x11, 0x12, 0x13, 0x14, 0x15};
    h.playerType = 9;
    h.playerBest = {0x21, 0x22, 0x23, 0x24, 0x25};
    h.winner = 2;
    const peer::Bytes b = HallRecords::RoundEnd(15, 16, 2, cards, HallRecords::Areas{1, 2, 3, 4, 5, 6, 7}, h);
    // The checked offsets add up to the size: 1 + 3 * 2 bytes, 9 cards, two hands of 1 + 5, seven
    // 4-byte areas from 28 to 55, and the winner at 56.
    ASSERT_EQ(b.size(), 57u);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[1], 15);
    EXPECT_EQ(b[3], 16);
    EXPECT_EQ(b[5], 2);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b[7 + i], cards[i]);
    EXPECT_EQ(b[16], 4);
    EXPECT_EQ(b[17], 0x11);
    EXPECT_EQ(b[21], 0x15);
    EXPECT_EQ(b[22], 9);
    EXPECT_EQ(b[23], 0x21);
    EXPECT_EQ(b[27], 0x25);
    EXPECT_EQ(b[28], 1);
    EXPECT_EQ(b[52], 7);
    EXPECT_EQ(b[56], 2);
}

// A zero userId stands for a round without another winner, and its win must then be zero too. Two
// of the rounds are like that.
TEST(HallScriptTest, RoundsHaveRealWinnersAndSometimesNoOtherWinner) {
    const HallScript s = HallScript::Rounds(8);
    std::set<int> winners;
    int none = 0;
    for (const HallScript::Round& r : s.rounds) {
        winners.insert(HallScript::Judge(r.cards).winner);
        if (r.other.userId == 0) {
            ++none;
            EXPECT_EQ(r.other.win, 0);
        } else {
            EXPECT_GT(r.other.win, 0);
        }
    }
    EXPECT_GE(winners.size(), 2u) << "both sides win some rounds";
    EXPECT_EQ(none, 2);
}

}  // namespace
