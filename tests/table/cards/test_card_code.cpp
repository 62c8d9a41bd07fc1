/*
 * Pins down the one-byte card code: which bytes are cards, the value used for comparing, building
 * a byte from suit and rank, and the colour. The suit sits in the high four bits (0 to 3) and the
 * rank in the low four (1 to 13), so 0x2D is suit 2, rank 13.
 */
#include <gtest/gtest.h>

#include "table/cards/CardCode.h"

TEST(CardCode, ValidBytesAreTheFourRanges) {
    int valid = 0;
    for (int b = 0; b < 256; ++b) {
        const bool expect = (b >= 1 && b <= 13) || (b >= 17 && b <= 29) || (b >= 33 && b <= 45) || (b >= 49 && b <= 61);
        EXPECT_EQ(CardCode::isValid(b), expect) << b;
        valid += expect;
    }
    EXPECT_EQ(valid, 52);
    EXPECT_FALSE(CardCode::isValid(-1));
    // 257 cut to a byte would be 1, a valid card, so the check must see the whole int.
    EXPECT_FALSE(CardCode::isValid(256 + 1));
}

TEST(CardCode, LogicValueRaisesTheAceAndZeroesTheRest) {
    EXPECT_EQ(CardCode::logicValue(0x31), 14);
    EXPECT_EQ(CardCode::logicValue(0x01), 14);
    EXPECT_EQ(CardCode::logicValue(0x2D), 13);
    EXPECT_EQ(CardCode::logicValue(0x12), 2);
    for (int b : {0, 14, 15, 16, 30, 46, 62, 0x41, 0xFF}) EXPECT_EQ(CardCode::logicValue(b), 0) << b;
}

TEST(CardCode, MakeChecksSuitAndRank) {
    EXPECT_EQ(CardCode::make(CardCode::kSpades, 1), 0x31);
    EXPECT_EQ(CardCode::make(CardCode::kDiamonds, 13), 0x0D);
    EXPECT_EQ(CardCode::make(4, 1), 0);
    EXPECT_EQ(CardCode::make(0, 0), 0);
    // Unchecked, rank 14 would give byte 14, which is no card.
    EXPECT_EQ(CardCode::make(0, 14), 0);
    EXPECT_EQ(CardCode::make(-1, 3), 0);
    EXPECT_TRUE(CardCode::isRed(0x21));
    EXPECT_FALSE(CardCode::isRed(0x11));
}
