/*
 * Checks the image names and scales chosen for a card byte, without building any sprite, and the
 * data behind the help pop-up. CardCode::make builds the byte, the frame functions turn it into a
 * set of names, and the tests compare that set with names put together here from a table of suits.
 * The last test goes from a label to its row of five cards and sends them through the real
 * evaluator, so a help row that shows the wrong hand fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "table/cards/CGamePoker.h"
#include "table/cards/CGamePokerTypeHelp.h"
#include "table/cards/CardCode.h"

namespace {

struct SuitRow {
    int suit;
    const char* prefix;
    const char* rankPrefix;
    const char* helpSuit;
    const char* helpRank;
};

// Suits 0 and 2 use the red rank images, 1 and 3 the black ones. The suit images of the help cards
// are numbered backwards, as 4 minus the suit.
const SuitRow kSuits[] = {
    {0, "fkIcon", "BRed", "game_play_px_hua4.png", "game_play_px_nb_r"},
    {1, "mhIcon", "BBlack", "game_play_px_hua3.png", "game_play_px_nb_b"},
    {2, "heartIcon", "BRed", "game_play_px_hua2.png", "game_play_px_nb_r"},
    {3, "htIcon", "BBlack", "game_play_px_hua1.png", "game_play_px_nb_b"},
};

TEST(PokerFrames, EverySuitAndRankInThreeSizes) {
    for (const SuitRow& s : kSuits) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int card = CardCode::make(s.suit, rank);
            // Jack, queen and king have pictures of their own, while the ace and the number cards
            // share picture 2: suit 2 with rank 12 gives heartIcon6.png.
            const std::string picture = std::string(s.prefix) +
                                        (rank == 11   ? "5"
                                         : rank == 12 ? "6"
                                         : rank == 13 ? "7"
                                                      : "2") +
                                        ".png";
            const PokerFrameSet big = CGamePoker::getBigPokerFrames(card);
            EXPECT_EQ(big.base, "porkerbg1.png");
            EXPECT_EQ(big.rank, std::string(s.rankPrefix) + std::to_string(rank) + ".png");
            EXPECT_EQ(big.suit, std::string(s.prefix) + "1.png");
            EXPECT_EQ(big.picture, picture) << card;
            EXPECT_FLOAT_EQ(big.scale, 1.0f);
            EXPECT_FALSE(big.faceDown);

            const PokerFrameSet mid = CGamePoker::getMidPokerFrames(card);
            EXPECT_EQ(mid.rank, big.rank);
            EXPECT_EQ(mid.picture, big.picture);
            EXPECT_FLOAT_EQ(mid.scale, 0.8f);
            const PokerFrameSet small = CGamePoker::getSmallPokerFrames(card);
            EXPECT_EQ(small.base, "porkerbg1.png");
            EXPECT_EQ(small.suit, big.suit);
            EXPECT_FLOAT_EQ(small.scale, 0.42f);

            const PokerFrameSet help = CGamePokerTypeHelp::getPokerFrames(card, false);
            EXPECT_EQ(help.base, "game_play_px_pkbg.png");
            EXPECT_EQ(help.rank, std::string(s.helpRank) + std::to_string(rank) + ".png");
            EXPECT_EQ(help.suit, s.helpSuit);
            EXPECT_EQ(help.overlay, "");
            EXPECT_EQ(CGamePokerTypeHelp::getPokerFrames(card, true).overlay, "game_play_px_pkbg1.png");
        }
    }
}

TEST(PokerFrames, FaceDownGivesABackInEverySize) {
    const PokerFrameSet big = CGamePoker::getBigPokerFrames(0);
    EXPECT_EQ(big.base, "porkerback1.png");
    EXPECT_TRUE(big.faceDown);
    EXPECT_FALSE(big.hasFace());
    const PokerFrameSet mid = CGamePoker::getMidPokerFrames(0);
    EXPECT_EQ(mid.base, "porkerback1.png");
    EXPECT_FLOAT_EQ(mid.scale, 0.8f);
    // The small back is an image of its own at full scale, unlike the small face, which is the big
    // one shrunk to 0.42.
    const PokerFrameSet small = CGamePoker::getSmallPokerFrames(0);
    EXPECT_EQ(small.base, "porkerback2.png");
    EXPECT_FLOAT_EQ(small.scale, 1.0f);
    EXPECT_EQ(CGamePokerTypeHelp::getPokerFrames(0, true).base, "");
}

TEST(PokerFrames, InvalidBytesGiveABlankFace) {
    // Only 0 counts as face down; other values that are no card, negative ones and those above 255
    // included, give a bare face.
    for (int card : {14, 15, 16, 30, 46, 62, 64, 0xFF, -3, 1000}) {
        for (const PokerFrameSet& f : {CGamePoker::getBigPokerFrames(card), CGamePoker::getMidPokerFrames(card),
                                       CGamePoker::getSmallPokerFrames(card)}) {
            EXPECT_EQ(f.base, "porkerbg1.png") << card;
            EXPECT_FALSE(f.hasFace()) << card;
            EXPECT_EQ(f.suit, "") << card;
            EXPECT_EQ(f.picture, "") << card;
        }
        EXPECT_EQ(CGamePokerTypeHelp::getPokerFrames(card, false).base, "game_play_px_pkbg.png");
        EXPECT_FALSE(CGamePokerTypeHelp::getPokerFrames(card, false).hasFace());
    }
}

TEST(PokerTypeHelp, RowsShowTheirHandType) {
    for (int label = 1; label <= 10; ++label) {
        const int row = CGamePokerTypeHelp::rowOfLabel(label);
        ASSERT_GE(row, 0);
        // Both tables are flat, five entries to a row, so row 2 starts at index 10.
        const uint8_t* cards = CGamePokerTypeHelp::CardHelpData + 5 * row;
        const uint8_t* cover = CGamePokerTypeHelp::bPokerCover + 5 * row;
        _CardTypeCombData h;
        CGamePoker::CalcCardType(cards, 5, h);
        // Labels run opposite to types: label 1 is the royal flush, type 10, and label 10 the high
        // card, type 1.
        EXPECT_EQ(h.type, 11 - label) << label;
        EXPECT_EQ(CGamePokerTypeHelp::labelOfType(h.type), label);
        // The undimmed cards are the ones that make the hand.
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += cover[i] == 0;
        // Indexed by label, with entry 0 unused. Label 3, four of a kind, shows 4 cards and dims
        // the fifth; label 10, the high card, shows 1.
        const int expectShown[11] = {0, 5, 5, 4, 5, 5, 5, 3, 4, 2, 1};
        EXPECT_EQ(shown, expectShown[label]) << label;
        EXPECT_EQ(CGamePokerTypeHelp::labelFrame(label), "game_play_px_wz_" + std::to_string(label) + ".png");
        EXPECT_FLOAT_EQ(CGamePokerTypeHelp::rowY(label), 450.0f - 42.0f * label);
    }
    EXPECT_EQ(CGamePokerTypeHelp::rowOfLabel(0), -1);
    EXPECT_EQ(CGamePokerTypeHelp::rowOfLabel(11), -1);
    EXPECT_STREQ(CGamePokerTypeHelp::labelFrame(11), "");
    EXPECT_EQ(CGamePokerTypeHelp::labelOfType(0), 0);
    EXPECT_FLOAT_EQ(CGamePokerTypeHelp::cardX(4), 147.0f);
    EXPECT_FLOAT_EQ(CGamePokerTypeHelp::backgroundY(480.0f), 20.0f);
}

}  // namespace
