#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "peer/table/TableRecords.h"

// The peer's writers of the scene records (4003 subs 20 and 21) and of the cup (5000), byte by byte
// against their layout: 20 bytes with nothing beyond the sub id; 197 bytes
// with the blinds at 12 and 16, the chair arrays, the pots, the board as a
// count followed by the cards at 182, and the last ops at 188.
namespace {

using peer::Bytes;
using R = peer::TableRecords;

int32_t I32(const Bytes& b, size_t off) {
    return static_cast<int32_t>(static_cast<uint32_t>(b.at(off)) | static_cast<uint32_t>(b.at(off + 1)) << 8 |
                                static_cast<uint32_t>(b.at(off + 2)) << 16 |
                                static_cast<uint32_t>(b.at(off + 3)) << 24);
}

// Bytes [from, to) are all zero.
bool Zero(const Bytes& b, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (b.at(i) != 0) return false;
    return true;
}

}  // namespace

TEST(TableRecordWriters, FreeSceneIsTheHeadAlone) {
    const Bytes b = R::SceneFree();
    ASSERT_EQ(b.size(), 20u);
    EXPECT_EQ(I32(b, 4), 20);  // the sub id
    EXPECT_TRUE(Zero(b, 0, 4));
    EXPECT_TRUE(Zero(b, 8, 20));  // no blinds at 12 or 16
}

TEST(TableRecordWriters, RunningSceneFollowsItsLayout) {
    R::Flags in{}, ops{};
    R::Chips bets{}, stacks{};
    for (int c = 0; c < 9; ++c) {
        in[c] = static_cast<uint8_t>(c % 2);
        ops[c] = static_cast<uint8_t>(0x10 + c);
        bets[c] = 1000 + c;
        stacks[c] = 70000 + c;
    }
    const Bytes b = R::SceneGame(25, 50, in, bets, stacks, {400, 300}, 4, {0x31, 0x2D}, 6, {0x3C, 0x3B, 0x05}, ops);
    ASSERT_EQ(b.size(), 197u);
    EXPECT_EQ(I32(b, 4), 21);
    EXPECT_EQ(I32(b, 12), 25);
    EXPECT_EQ(I32(b, 16), 50);
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(b[20 + c], in[c]) << c;
        EXPECT_EQ(I32(b, 65 + 4 * c), 1000 + c) << c;
        EXPECT_EQ(I32(b, 101 + 4 * c), 70000 + c) << c;
        EXPECT_EQ(b[188 + c], 0x10 + c) << c;
    }
    EXPECT_EQ(I32(b, 137), 400);
    EXPECT_EQ(I32(b, 141), 300);
    EXPECT_TRUE(Zero(b, 145, 173));
    EXPECT_EQ(b[173], 2);
    EXPECT_EQ(b[174], 4);
    EXPECT_EQ(b[177], 0x31);
    EXPECT_EQ(b[178], 0x2D);
    EXPECT_EQ(b[180], 6);
    EXPECT_EQ(Bytes(b.begin() + 182, b.begin() + 188), Bytes({3, 0x3C, 0x3B, 0x05, 0, 0}));
    // Nothing the layout leaves unnamed is written.
    EXPECT_TRUE(Zero(b, 8, 12));
    EXPECT_TRUE(Zero(b, 29, 65));
    EXPECT_TRUE(Zero(b, 175, 177));
    EXPECT_EQ(b[179], 0);
    EXPECT_EQ(b[181], 0);
}

TEST(TableRecordWriters, RunningSceneBoardCounts) {
    const R::Flags none{};
    const R::Chips zero{};
    for (size_t open : {0u, 3u, 4u, 5u}) {
        std::vector<uint8_t> board;
        for (size_t i = 0; i < open; ++i) board.push_back(static_cast<uint8_t>(0x21 + i));
        const Bytes b = R::SceneGame(1, 2, none, zero, zero, {}, 0, {0, 0}, 0, board, none);
        EXPECT_EQ(b[182], open);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(b[183 + i], i < open ? 0x21 + i : 0) << open << " " << i;
    }
}

// The tournament ranking (sub 9, 144 bytes): ranks at 8, first figures at 17, rewards at 53,
// kill gold 89, over 93, promotion 94, its reward 100, its name from 112 (zero-ended in 32).
TEST(TableRecordWriters, RankingFollowsItsLayout) {
    R::Ranking r;
    r.rank[0] = 3;
    r.rank[8] = 1;
    r.figure[0] = 1234;
    r.figure[8] = -5;
    r.reward[8] = 50000;
    r.killGold = 1500;
    r.over = 1;
    r.promotion = 1;
    r.promotionReward = 20000;
    r.promotionName = std::string(40, 'n');
    const Bytes b = R::MatchSort(r);
    ASSERT_EQ(b.size(), 144u);
    EXPECT_EQ(I32(b, 4), 9);
    EXPECT_EQ(b[8], 3);
    EXPECT_EQ(b[16], 1);
    EXPECT_TRUE(Zero(b, 9, 16));
    EXPECT_EQ(I32(b, 17), 1234);
    EXPECT_EQ(I32(b, 17 + 32), -5);
    EXPECT_EQ(I32(b, 53), 0);
    EXPECT_EQ(I32(b, 53 + 32), 50000);
    EXPECT_EQ(I32(b, 89), 1500);
    EXPECT_EQ(b[93], 1);
    EXPECT_EQ(b[94], 1);
    EXPECT_TRUE(Zero(b, 95, 100));
    EXPECT_EQ(I32(b, 100), 20000);
    EXPECT_TRUE(Zero(b, 104, 112));
    EXPECT_EQ(b[112], 'n');
    EXPECT_EQ(b[142], 'n');
    EXPECT_EQ(b[143], 0);  // the name is cut to end in a zero
}

// The end of a hand carries each chair's bounty at 610, after the chips left at 574.
TEST(TableRecordWriters, HandEndCarriesTheBounty) {
    R::End e;
    e.left[2] = 0;
    e.left[3] = 777;
    e.bounty[3] = 1500;
    e.bounty[8] = 9;
    const Bytes b = R::GameEnd(e);
    ASSERT_EQ(b.size(), 646u);
    EXPECT_EQ(I32(b, 574 + 12), 777);
    EXPECT_EQ(I32(b, 610 + 12), 1500);
    EXPECT_EQ(I32(b, 610 + 32), 9);
    EXPECT_TRUE(Zero(b, 610, 622));
}

// 5000, 24 bytes: user id at 0, cup id at 4, level at 8, gold at 16; 12 and 20 unread.
TEST(TableRecordWriters, CupFollowsItsLayout) {
    const Bytes b = R::Cup(1001, 5, 3, 20000);
    ASSERT_EQ(b.size(), 24u);
    EXPECT_EQ(I32(b, 0), 1001);
    EXPECT_EQ(I32(b, 4), 5);
    EXPECT_EQ(I32(b, 8), 3);
    EXPECT_TRUE(Zero(b, 12, 16));
    EXPECT_EQ(I32(b, 16), 20000);
    EXPECT_TRUE(Zero(b, 20, 24));
}
