/*
 * Checks how chip amounts become text, rows of digit labels and unit pictures, and piles of chips.
 * partsOf flattens a row's children to strings in child order, so a whole row can be compared with
 * its table entry in one step, and GameAmountSprite::text is held to the same amounts. The stack
 * tests drive CGameChip on its own: setMZGold picks the denominations, buildStack spends an amount
 * on them and writes their indices, and getChipGold turns an index back into a value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCompFixture.h"
#include "lm/AtlasLabel.h"
#include "table/components/CGameChip.h"
#include "table/components/GameAmountSprite.h"

namespace {

// "d:<digits>" for a glyph label, the frame name for a unit picture.
std::vector<std::string> partsOf(const lm::Node* row) {
    std::vector<std::string> out;
    // Every child adds exactly one entry, so an extra or missing part always changes the result. A
    // child without a frame name is listed by its node name instead of being skipped.
    for (const lm::Node* c : row->getChildren()) {
        if (auto* a = dynamic_cast<const lm::AtlasLabel*>(c))
            out.push_back("d:" + a->getString());
        else
            out.push_back(lm::TestKit::frameNameOf(c).empty() ? c->getName() : lm::TestKit::frameNameOf(c));
    }
    return out;
}

using AmountSpriteTest = TableCompFixture;

struct AmountCase {
    int32_t amount;
    std::vector<std::string> parts;
    std::string text;
};

// Number, dot, fraction, then the unit: each row reads as the total text above it.
TEST_F(AmountSpriteTest, RowsOfTheCallLabelFont) {
    // The fraction is cut to two digits, not rounded, and then loses its trailing zeros. 999999
    // stays at 999.99K instead of becoming 1M, 1500 gives 1.5K, and 1005 cuts to 1.00, so the dot
    // goes too. The zero in 1050 has to stay, or it would read as 1.5K. The millions row is
    // expected without a fraction.
    const std::vector<AmountCase> cases = {
        {999, {"d:999"}, "999"},
        {1000, {"d:1", "game_number1_qian.png"}, "1K"},
        {1005, {"d:1", "game_number1_qian.png"}, "1K"},
        {1050, {"d:1", "game_number1_dot.png", "d:05", "game_number1_qian.png"}, "1.05K"},
        {1500, {"d:1", "game_number1_dot.png", "d:5", "game_number1_qian.png"}, "1.5K"},
        {1990, {"d:1", "game_number1_dot.png", "d:99", "game_number1_qian.png"}, "1.99K"},
        {999999, {"d:999", "game_number1_dot.png", "d:99", "game_number1_qian.png"}, "999.99K"},
        {2500000, {"d:2", "game_number1_million.png"}, "2M"},
        {2147483647, {"d:2", "game_number1_dot.png", "d:14", "game_number1_billion.png"}, "2.14B"},
        {1050000000, {"d:1", "game_number1_dot.png", "d:05", "game_number1_billion.png"}, "1.05B"},
        {-5, {"d:-5"}, "-5"},
    };
    for (const AmountCase& c : cases) {
        lm::Node* row = GameAmountSprite::create(c.amount, GameAmountSprite::kFollow);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(partsOf(row), c.parts) << c.amount;
        EXPECT_EQ(GameAmountSprite::text(c.amount), c.text) << c.amount;
        // The parts join without gaps, so the row is exactly as wide as their sum.
        float w = 0;
        for (const lm::Node* p : row->getChildren()) w += p->getContentSize().width;
        EXPECT_FLOAT_EQ(row->getContentSize().width, w) << c.amount;
    }
}

// A seat's stack, a bet, a pot, a preset and the tournament blinds all read the same way.
TEST_F(AmountSpriteTest, EveryFontPutsTheUnitLast) {
    struct FontCase {
        const GameAmountSprite::Font* font;
        const char* name;
    };
    const FontCase fonts[] = {{&GameAmountSprite::kPlayerGold, "player gold"},
                              {&GameAmountSprite::kFollow, "follow"},
                              {&GameAmountSprite::kJiaZhu, "raise"},
                              {&GameAmountSprite::kMatchBlinds, "match blinds"}};
    for (const FontCase& f : fonts) {
        // The expected picture names are read from the font itself, so the test fixes the order of
        // the parts and not the names of any one font.
        const std::string dot = f.font->dot, k = f.font->thousands, b = f.font->billions;
        EXPECT_EQ(partsOf(GameAmountSprite::create(1050, *f.font)), (std::vector<std::string>{"d:1", dot, "d:05", k}))
            << f.name;
        EXPECT_EQ(partsOf(GameAmountSprite::create(1500, *f.font)), (std::vector<std::string>{"d:1", dot, "d:5", k}))
            << f.name;
        EXPECT_EQ(partsOf(GameAmountSprite::create(1005, *f.font)), (std::vector<std::string>{"d:1", k})) << f.name;
        EXPECT_EQ(partsOf(GameAmountSprite::create(2147483647, *f.font)),
                  (std::vector<std::string>{"d:2", dot, "d:14", b}))
            << f.name;
    }
}

TEST_F(AmountSpriteTest, PartsSitMiddleLeftAtHalfTheRowHeight) {
    lm::Node* row = GameAmountSprite::create(1050, GameAmountSprite::kJiaZhu);
    const auto& parts = row->getChildren();
    ASSERT_EQ(parts.size(), 4u);
    // x is the running sum of the widths passed so far: each part has to start where the one
    // before it ends.
    float x = 0;
    for (const lm::Node* p : parts) {
        EXPECT_FLOAT_EQ(p->getPosition().x, x);
        EXPECT_FLOAT_EQ(p->getPosition().y, row->getContentSize().height / 2);
        EXPECT_FLOAT_EQ(p->getAnchorPoint().x, 0);
        EXPECT_FLOAT_EQ(p->getAnchorPoint().y, 0.5f);
        x += p->getContentSize().width;
    }
    EXPECT_EQ(lm::TestKit::frameNameOf(parts[1]), "game_jiazhu_nb_03.png");
    EXPECT_EQ(lm::TestKit::frameNameOf(parts[3]), "game_jiazhu_nb_qian.png");
    // Below 1,000 the digits stand alone at the origin.
    lm::Node* small = GameAmountSprite::create(999, GameAmountSprite::kMatchBlinds);
    // A lone label is anchored at y 0 instead of 0.5, so the expectations of the loop above do not
    // hold for it.
    ASSERT_EQ(small->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(small->getChildren()[0]->getAnchorPoint().y, 0);
    EXPECT_EQ(static_cast<const lm::AtlasLabel*>(small->getChildren()[0])->getCharMapFile(),
              "fonts/game_number_dichi_match1.png");
}

TEST_F(AmountSpriteTest, PotTotalsPassThirtyTwoBits) {
    EXPECT_EQ(GameAmountSprite::text(999), "999");
    EXPECT_EQ(GameAmountSprite::text(1500), "1.5K");
    EXPECT_EQ(GameAmountSprite::text(1050), "1.05K");
    EXPECT_EQ(GameAmountSprite::text(1000), "1K");
    EXPECT_EQ(GameAmountSprite::text(2500000), "2M");
    EXPECT_EQ(GameAmountSprite::text(1050000000), "1.05B");
    // The LL suffix keeps the product out of 32-bit arithmetic. It is 19,327,352,823, which cuts
    // to 19.32B.
    EXPECT_EQ(GameAmountSprite::text(9LL * 2147483647LL), "19.32B");
}

// One call of buildStack: the two blinds, the amount to spend, the most chips allowed, and the
// denomination indices expected from largest to smallest.
struct StackCase {
    int small, big;
    long long amount;
    int cap;
    std::vector<int> indices;
};

TEST_F(AmountSpriteTest, GreedyStacksStopAtTheirCap) {
    const std::vector<StackCase> cases = {
        {0, 0, 0, 6, {}},
        {0, 0, 1, 6, {0}},
        {0, 0, 123, 6, {2, 1, 1, 0, 0, 0}},  // 100, 10, 10, 1, 1, 1
        {0, 0, 123, 8, {2, 1, 1, 0, 0, 0}},
        {0, 0, 999999, 6, {5, 5, 5, 5, 5, 5}},  // six of the largest, the rest never drawn
        {10, 20, 350, 6, {3, 2, 1, 1, 0}},      // 200, 100, 20, 20, 10
        {10, 20, 5, 6, {}},                     // below every denomination
        {10, 20, 3000, 8, {5, 4}},              // 2000, 1000
        {10, 0, 1110, 6, {4, 2, 0}},            // a big blind of 0 leaves zero denominations out
    };
    for (const StackCase& c : cases) {
        // A fresh object for each case, because blinds of 0 leave the current denominations alone
        // and would otherwise inherit those of the case before.
        CGameChip chips;
        chips.setMZGold(c.small, c.big);
        // Eight slots match the largest cap in the table. Only the first n are filled and
        // compared, so an amount below every denomination gives an empty list.
        int idx[8] = {};
        const int n = chips.buildStack(c.amount, c.cap, idx);
        EXPECT_EQ(std::vector<int>(idx, idx + n), c.indices) << c.amount << " cap " << c.cap;
    }
}

TEST_F(AmountSpriteTest, DenominationsFollowTheBlinds) {
    CGameChip chips;
    EXPECT_EQ(chips.getChipGold(5), 100000);
    chips.setMZGold(0, 0);  // a blind of 0 keeps the table
    EXPECT_EQ(chips.getChipGold(0), 1);
    chips.setMZGold(10, 20);
    // The small and the big blind, then both times 10 and both times 100.
    const int expect[6] = {10, 20, 100, 200, 1000, 2000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(chips.getChipGold(i), expect[i]);
    // The chip is the largest one that fits: 250 takes the 200 at index 3, and the picture's
    // number is one above the index. An amount below the smallest denomination still gets the
    // first chip.
    lm::Sprite* s = chips.getChip(250);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getFrameName(), "chouma4.png");
    EXPECT_EQ(chips.getChip(5)->getFrameName(), "chouma1.png");
}

}  // namespace
