/*
 * Checks the poker evaluator against tables of hand-picked hands and against scores and counts
 * worked out apart from it. Card text goes through cardsOf into bytes, CalcCardType fills a record
 * with type, count and best cards, and the comparison tests check who wins. For random seven-card
 * hands, score5 and bestScore rebuild the answer by brute force and must agree on type, best five
 * and winner. The last two tests run through whole sets of hands and compare the totals per type
 * with the known combinatorial counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "CardNotation.h"
#include "table/cards/CGamePoker.h"
#include "table/cards/CardCode.h"

namespace {

_CardTypeCombData evaluate(const std::vector<uint8_t>& cards) {
    _CardTypeCombData out;
    CGamePoker::CalcCardType(cards.data(), static_cast<int>(cards.size()), out);
    return out;
}

std::vector<uint8_t> used(const _CardTypeCombData& h) { return std::vector<uint8_t>(h.cards, h.cards + h.count); }

struct HandCase {
    const char* name;
    const char* cards;
    int type;
    const char* best;  // the cards of the result, in order
};

// Every best list runs from high to low value, and spades, hearts, clubs, diamonds within a value,
// whichever cards form the group. So four sevens with a king read Ks 7s 7h 7c 7d, and a wheel
// keeps its ace in front although the ace counts low there. Where suits give a choice the higher
// one is taken: of 5d and 5s the straight uses 5s.
const HandCase kHands[] = {
    {"royal from seven", "As Ks Qs Js 10s 9s 2h", CT_HUANG_JIA_TONG_HUA_SHUN, "As Ks Qs Js 10s"},
    {"steel wheel", "5h 4h 3h 2h Ah Kc Qc", CT_TONG_HUA_SHUN, "Ah 5h 4h 3h 2h"},
    {"wheel flush with other aces", "Ad 5d 4d 3d 2d As Ah", CT_TONG_HUA_SHUN, "Ad 5d 4d 3d 2d"},
    {"straight flush over four", "9h 8h 7h 6h 5h 9s 9d", CT_TONG_HUA_SHUN, "9h 8h 7h 6h 5h"},
    {"straight flush nine high", "9c 8c 7c 6c 5c Ad Ah", CT_TONG_HUA_SHUN, "9c 8c 7c 6c 5c"},
    {"four with kicker", "7s 7h 7c 7d Ks 2d 3c", CT_FOUR, "Ks 7s 7h 7c 7d"},
    {"four alone", "9s 9h 9c 9d", CT_FOUR, "9s 9h 9c 9d"},
    {"full house of two sets", "Ks Kh Kd 7s 7h 7c 2d", CT_HU_LU, "Ks Kh Kd 7s 7h"},
    {"full house takes highest pair", "3s 3h 3d Qc Qd 5s 5h", CT_HU_LU, "Qc Qd 3s 3h 3d"},
    {"full house over flush", "Ah Kh Qh 2h As Ad Kd", CT_HU_LU, "As Ah Ad Kh Kd"},
    {"flush of the five highest", "Ah 10h 8h 6h 3h 2h Ks", CT_TONG_HUA, "Ah 10h 8h 6h 3h"},
    {"flush over straight", "9s 8s 7d 6s 5s 2s Kc", CT_TONG_HUA, "9s 8s 6s 5s 2s"},
    {"straight takes the higher suit", "9d 8s 7h 6c 5d 5s 2c", CT_SHUN_ZI, "9d 8s 7h 6c 5s"},
    {"wheel straight", "As 5d 4c 3h 2s Kd 9c", CT_SHUN_ZI, "As 5d 4c 3h 2s"},
    {"broadway", "Ad Kc Qh Js 10d", CT_SHUN_ZI, "Ad Kc Qh Js 10d"},
    {"six high beats wheel inside", "As 6d 5c 4h 3s 2d", CT_SHUN_ZI, "6d 5c 4h 3s 2d"},
    {"three cards set", "Qs Qh Qd", CT_THREE, "Qs Qh Qd"},
    {"set with kickers", "8s 8h 8d As 2c 4d Jh", CT_THREE, "As Jh 8s 8h 8d"},
    {"three pairs", "As Ah Qs Qh 6s 6h 9d", CT_TWO_DOUBLE, "As Ah Qs Qh 9d"},
    {"three pairs kicker from third pair", "As Ah Qs Qh Js Jh 2d", CT_TWO_DOUBLE, "As Ah Qs Qh Js"},
    {"two pairs four cards", "5s 5h 3d 3c", CT_TWO_DOUBLE, "5s 5h 3c 3d"},
    {"one pair", "Js Jd 9c 7h 4s 3d 2c", CT_DOUBLE, "Js Jd 9c 7h 4s"},
    {"pair of two cards", "2s 2d", CT_DOUBLE, "2s 2d"},
    {"high card", "Ks Jd 9c 7h 4s 3d 2c", CT_SINGLE, "Ks Jd 9c 7h 4s"},
    {"four suited cards are no flush", "Ks Qs Js 10s", CT_SINGLE, "Ks Qs Js 10s"},
    {"one card", "7h", CT_SINGLE, "7h"},
    {"face-down cards are left out", "Xx Xx Ah Kh", CT_SINGLE, "Ah Kh"},
    {"face-down cards never pair", "Xx Xx 9d", CT_SINGLE, "9d"},
    {"invalid bytes are left out", "#14 #30 #46 Ad", CT_SINGLE, "Ad"},
    {"invalid bytes never pair", "#14 #14 #62 #62 Kc", CT_SINGLE, "Kc"},
    {"only face-down", "Xx Xx", CT_NONE, ""},
    {"only invalid", "#14 #62 #15", CT_NONE, ""},
    {"eight cards", "As Ks Qs Js 10s 9s 8s 7s", CT_NONE, ""},
    {"nothing", "", CT_NONE, ""},
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class EvaluatorHands : public ::testing::TestWithParam<HandCase> {};

TEST_P(EvaluatorHands, TypeAndBestCards) {
    const HandCase& c = GetParam();
    const _CardTypeCombData h = evaluate(cardsOf(c.cards));
    EXPECT_EQ(h.type, c.type) << c.name;
    EXPECT_EQ(used(h), cardsOf(c.best)) << c.name;
    for (int i = h.count; i < 7; ++i) EXPECT_EQ(h.cards[i], 0) << c.name;
}

// More than seven cards: the output is reset, not left as it was, so a caller
// that reuses one record never reads the last hand again.
TEST(Evaluator, MoreThanSevenCardsResetTheOutput) {
    _CardTypeCombData h;
    const std::vector<uint8_t> seven = cardsOf("As Ks Qs Js 10s 2d 3c");
    CGamePoker::CalcCardType(seven.data(), 7, h);
    // Without a real hand in the record first, the checks below could pass even if the second call
    // wrote nothing.
    ASSERT_NE(h.type, CT_NONE);
    const std::vector<uint8_t> eight = cardsOf("As Ks Qs Js 10s 9s 8s 7s");
    CGamePoker::CalcCardType(eight.data(), 8, h);
    EXPECT_EQ(h.type, CT_NONE);
    EXPECT_EQ(h.count, 0);
    for (uint8_t c : h.cards) EXPECT_EQ(c, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, EvaluatorHands, ::testing::ValuesIn(kHands), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest takes only letters, digits and underscores in these names, so "one pair" becomes
    // one_pair.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Evaluator, NullListGivesNothing) {
    _CardTypeCombData h;
    h.type = 5;
    CGamePoker::CalcCardType(nullptr, 5, h);
    EXPECT_EQ(h.type, 0);
    EXPECT_EQ(h.count, 0);
}

// The result is 1 when a wins, 2 when b wins and 0 for a tie.
struct CompareCase {
    const char* a;
    const char* b;
    int result;
};

// Suits break no ties: 9d 8s 7h 6c 5d equals 9c 8h 7s 6d 5c. Both hands of a row need the same
// number of cards, because one length is passed for both.
const CompareCase kCompares[] = {
    {"As 5d 4c 3h 2s", "6s 5d 4c 3h 2s", 2},  // the wheel's top counts as 5
    {"Ah Jh 9h 5h 3h", "As Js 9s 5s 2s", 1},  // flushes decided by later cards
    {"Ah Jh 9h 5h 3h", "Ac Jc 9c 5c 3c", 0},   {"9d 8s 7h 6c 5d", "9c 8h 7s 6d 5c", 0},  // identical straights tie
    {"Ks Kd 9c 7h 4s", "Kh Kc 9d 7s 3c", 1},                                             // pair kicker
    {"As Ah 8s 8d 3c", "Ad Ac 8h 8c 4d", 2},                                             // two pairs kicker
    {"As Ah 9s 9d 3c", "Ad Ac 8h 8c Kd", 1},                                             // second pair
    {"Ks Kh Kd 2s 2h", "Qs Qh Qd As Ah", 1},                                             // full house by its set
    {"Ks Kh Kd 3s 3h", "Kc Ks Kd 2c 2d", 1},                                             // then by its pair
    {"9s 9h 9c 9d As", "9s 9h 9c 9d Ks", 1},                                             // four kicker
    {"As Ks Qs Js 10s", "Ah Kh Qh Jh 10h", 0},                                           // royal against royal
    {"6h 5h 4h 3h 2h", "5c 4c 3c 2c Ac", 1},   // straight flush over steel wheel
    {"2h 3h 5h 7h 9h", "Ac Kd Qh Js 10c", 1},  // flush beats straight
    {"7s 7h 7d Ks 2c", "7s 7h 7d Kd 3c", 2},   // set kickers
    {"Ks Qd 9c 7h 4s", "Ks Qd 9c 7h 4s", 0},   {"Ks Qd 9c 7h 4s", "Ks Qd 9c 7h 3s", 1},
};

TEST(Evaluator, CompareCardDataTable) {
    for (const auto& c : kCompares) {
        const auto a = cardsOf(c.a), b = cardsOf(c.b);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(CGamePoker::CompareCardData(a.data(), b.data(), static_cast<int>(a.size())), c.result)
            << c.a << " vs " << c.b;
        // Swapping the hands swaps the winner: 3 - 1 is 2 and 3 - 2 is 1, while a tie stays 0.
        const int mirrored = c.result == 0 ? 0 : 3 - c.result;
        EXPECT_EQ(CGamePoker::CompareCardData(b.data(), a.data(), static_cast<int>(a.size())), mirrored)
            << c.b << " vs " << c.a;
    }
}

TEST(Evaluator, HandsOfDifferentSizesTie) {
    const auto five = evaluate(cardsOf("As Ah Ad Ks Kh"));
    const auto four = evaluate(cardsOf("2s 3h 5d 7c"));
    // The five cards are a full house and the four only a seven high, yet neither wins: valid
    // hands are ranked only when their card counts match.
    EXPECT_EQ(CGamePoker::CompareCard(five, four), 0);
    EXPECT_EQ(CGamePoker::CompareCard(four, five), 0);
}

TEST(Evaluator, InvalidHandsLose) {
    // A hand without a type loses to a real one instead of tying on its different size, so
    // validity has to be settled before sizes are compared. Two such hands tie.
    const _CardTypeCombData none;
    const auto some = evaluate(cardsOf("2s 3h"));
    const auto faceDown = evaluate(cardsOf("Xx Xx"));
    EXPECT_EQ(CGamePoker::CompareCard(some, none), 1);
    EXPECT_EQ(CGamePoker::CompareCard(none, some), 2);
    EXPECT_EQ(CGamePoker::CompareCard(none, faceDown), 0);
    _CardTypeCombData typeOnly;
    typeOnly.type = CT_FOUR;
    EXPECT_EQ(CGamePoker::CompareCard(typeOnly, some), 2);
}

TEST(Evaluator, SortOrdersByValueThenSuit) {
    auto list = cardsOf("2d Ah 10c As 10s Ad Xx");
    CGamePoker::SortCardList(list.data(), static_cast<int>(list.size()), 0);
    EXPECT_EQ(list, cardsOf("As Ah Ad 10s 10c 2d Xx"));
    // Mode 1 goes by plain rank, where the ace is 1, so the order is 13, 2, 1 and the ace ends
    // last.
    auto byRank = cardsOf("Kd As 2c");
    CGamePoker::SortCardList(byRank.data(), 3, 1);
    EXPECT_EQ(byRank, cardsOf("Kd 2c As"));
    CGamePoker::SortCardList(nullptr, 3, 0);  // no crash
}

TEST(Evaluator, SortMatchesAPlainSortAtEverySize) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 63);
    for (int round = 0; round < 2000; ++round) {
        const int n = round % 10;
        std::vector<uint8_t> list(static_cast<size_t>(n));
        for (auto& c : list) c = static_cast<uint8_t>(byte(rng));
        std::vector<uint8_t> expect = list;
        std::sort(expect.begin(), expect.end(), [](uint8_t a, uint8_t b) {
            // Invalid bytes share value 0 and are then ordered by the byte itself. Two elements
            // are equal only when their bytes are, so there is just one right order and the two
            // sorts can be compared directly.
            const int va = CardCode::logicValue(a), vb = CardCode::logicValue(b);
            return va != vb ? va > vb : a > b;
        });
        CGamePoker::SortCardList(list.data(), n, 0);
        ASSERT_EQ(list, expect) << n;
    }
}

TEST(Evaluator, RankGroupsCountCards) {
    const auto list = cardsOf("As Ah Qs Qh 9d 6s 6h");
    _SameCardComData same;
    CGamePoker::ParseSameCard(list.data(), 7, same);
    // group[n] holds the ranks that occur n + 1 times, and its count is in cards, not in ranks:
    // three pairs make 6.
    EXPECT_EQ(same.group[1].count, 6);
    EXPECT_EQ(std::vector<uint8_t>(same.group[1].cards, same.group[1].cards + 6), cardsOf("As Ah Qs Qh 6s 6h"));
    EXPECT_EQ(same.group[0].count, 1);
    EXPECT_EQ(same.group[0].cards[0], cardOf("9d"));
    EXPECT_EQ(same.group[2].count, 0);
    // Only the first seven cards count; face-down cards form no group.
    const auto longer = cardsOf("Xx Xx Xx 8s 8h 8d 8c 2s 2h");
    _SameCardComData g2;
    CGamePoker::ParseSameCard(longer.data(), static_cast<int>(longer.size()), g2);
    EXPECT_EQ(g2.group[2].count, 0);
    EXPECT_EQ(g2.group[3].count, 4);
    EXPECT_EQ(g2.group[1].count, 0);
}

TEST(Evaluator, LogicValuesAndPairs) {
    EXPECT_EQ(CGamePoker::GetCardLogicValue(cardOf("Ac")), 14);
    EXPECT_EQ(CGamePoker::GetCardLogicValue(0), 0);
    EXPECT_EQ(CGamePoker::CompareTwoCard(cardOf("Ac"), cardOf("Kc")), 1);
    EXPECT_EQ(CGamePoker::CompareTwoCard(cardOf("2c"), cardOf("Kc")), 2);
    EXPECT_EQ(CGamePoker::CompareTwoCard(cardOf("2c"), cardOf("2s")), 0);
    const auto list = cardsOf("Ks Kh 9c 9d 4s");
    // Kings over nines give 13, the value of the highest pair. With a length of 1 only one king is
    // seen, and a pair of face-down cards does not count, so both of those give 0.
    EXPECT_EQ(CGamePoker::FindDZMaxValue(list.data(), 5), 13);
    EXPECT_EQ(CGamePoker::FindDZMaxValue(list.data(), 1), 0);
    const auto downs = cardsOf("Xx Xx 4s");
    EXPECT_EQ(CGamePoker::FindDZMaxValue(downs.data(), 3), 0);
}

// An independent scorer: every five-card subset scored from rank counts.
uint32_t score5(const uint8_t* c) {
    int v[5];
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        // The ace counts 14 from here on, which is why counts needs 15 slots; the wheel is handled
        // as an exception below.
        v[i] = CardCode::rank(c[i]) == 1 ? 14 : CardCode::rank(c[i]);
        if (CardCode::suit(c[i]) != CardCode::suit(c[0])) flush = false;
    }
    std::sort(v, v + 5, std::greater<int>());
    int counts[15] = {};
    for (int x : v) ++counts[x];
    bool distinct = true;
    for (int x = 2; x <= 14; ++x)
        if (counts[x] > 1) distinct = false;
    int top = 0;
    // Five different values that span exactly 4 must be consecutive: for 9 8 7 6 5, 9 - 5 is 4.
    if (distinct && v[0] - v[4] == 4) top = v[0];
    // With five different values, an ace followed by a 5 leaves only 4, 3 and 2 for the rest. The
    // top is set to 5, so this straight ranks below a six high.
    if (distinct && v[0] == 14 && v[1] == 5) top = 5;
    std::vector<std::pair<int, int>> groups;  // (count, rank)
    for (int x = 14; x >= 2; --x)
        if (counts[x]) groups.push_back({counts[x], x});
    // Bigger groups come first, and the stable sort keeps the falling rank order among equal
    // counts. K K Q Q A becomes (2,13), (2,12), (1,14), so the pairs are weighed before the ace.
    std::stable_sort(groups.begin(), groups.end(), [](auto a, auto b) { return a.first > b.first; });
    // Categories are tested from the strongest down, so the first match is the right one. Five
    // cards from one deck hold at most four of a rank, so groups[1] exists whenever it is read.
    int cat;
    if (top && flush)
        cat = top == 14 ? 10 : 9;
    else if (groups[0].first == 4)
        cat = 8;
    else if (groups[0].first == 3 && groups[1].first == 2)
        cat = 7;
    else if (flush)
        cat = 6;
    else if (top)
        cat = 5;
    else if (groups[0].first == 3)
        cat = 4;
    else if (groups[0].first == 2 && groups[1].first == 2)
        cat = 3;
    else if (groups[0].first == 2)
        cat = 2;
    else
        cat = 1;
    // The category sits from bit 20 up and five 4-bit values fill the bits below, so plain integer
    // comparison ranks the hands. As Ah Qs Qh 9d gives 0x3EECC9.
    uint32_t s = static_cast<uint32_t>(cat) << 20;
    // A straight is decided by its top card alone: six high gives 0x560000 and the wheel 0x550000.
    // Packing the ace as 14 would lift the wheel above the six high.
    if (top) return s | static_cast<uint32_t>(top) << 16;
    int shift = 16;
    for (auto g : groups)
        for (int k = 0; k < g.first; ++k, shift -= 4) s |= static_cast<uint32_t>(g.second) << shift;
    return s;
}

// Leaves out each pair of cards in turn and keeps the highest score, which is 21 subsets for seven
// cards. The list must have exactly seven: eight would overrun five, and six would leave a slot
// unset.
uint32_t bestScore(const std::vector<uint8_t>& cards) {
    uint32_t best = 0;
    const int n = static_cast<int>(cards.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            uint8_t five[5];
            int m = 0;
            for (int i = 0; i < n; ++i)
                if (i != a && i != b) five[m++] = cards[i];
            best = std::max(best, score5(five));
        }
    return best;
}

std::vector<uint8_t> deck() {
    std::vector<uint8_t> d;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r) d.push_back(CardCode::make(s, r));
    return d;
}

TEST(Evaluator, RandomSevenCardHandsAgreeWithBruteForce) {
    std::mt19937 rng(20261231);
    auto d = deck();
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(d.begin(), d.end(), rng);
        // Two players sharing a board of five.
        std::vector<uint8_t> a = {d[0], d[1], d[4], d[5], d[6], d[7], d[8]};
        std::vector<uint8_t> b = {d[2], d[3], d[4], d[5], d[6], d[7], d[8]};
        const uint32_t sa = bestScore(a), sb = bestScore(b);
        const auto ha = evaluate(a), hb = evaluate(b);
        // This ties the type numbers to the categories of score5: 1 for a high card up to 10 for a
        // royal flush.
        ASSERT_EQ(ha.type, sa >> 20);
        ASSERT_EQ(hb.type, sb >> 20);
        ASSERT_EQ(ha.count, 5);
        // The chosen five are scored again rather than compared card by card, because a subset
        // with other suits can be just as good.
        std::vector<uint8_t> five(ha.cards, ha.cards + 5);
        ASSERT_EQ(score5(five.data()), sa) << "best five must score as the best subset";
        const int expect = sa > sb ? 1 : (sb > sa ? 2 : 0);
        ASSERT_EQ(CGamePoker::CompareCardData(a.data(), b.data(), 7), expect);
    }
}

TEST(Evaluator, AllFiveCardHandsByCategory) {
    const auto d = deck();
    std::array<long, 11> counts{};
    uint8_t h[5];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int e = c + 1; e < 52; ++e)
                    for (int f = e + 1; f < 52; ++f) {
                        h[0] = d[a], h[1] = d[b], h[2] = d[c], h[3] = d[e], h[4] = d[f];
                        _CardTypeCombData out;
                        CGamePoker::CalcCardType(h, 5, out);
                        ++counts[out.type];
                    }
    // Entry 0 stays 0, since five valid cards must get a type. The straights show that the wheel
    // counts: ten top cards times 1020 suit mixes that are not flushes give 10200.
    const std::array<long, 11> expect = {0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
    EXPECT_EQ(counts, expect);
}

// All 133,784,560 seven-card hands take a while: run with DRAVO_FULL_EVAL=1
// on an optimised build, outside the sanitizer job.
TEST(Evaluator, AllSevenCardHandsByCategory) {
    // Only the presence of the variable is tested, so an empty value or 0 starts the long run as
    // well.
    if (!std::getenv("DRAVO_FULL_EVAL")) GTEST_SKIP() << "set DRAVO_FULL_EVAL=1 to run";
    const auto d = deck();
    std::array<long long, 11> counts{};
    uint8_t h[7];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int e = c + 1; e < 52; ++e)
                    for (int f = e + 1; f < 52; ++f)
                        for (int g = f + 1; g < 52; ++g)
                            for (int k = g + 1; k < 52; ++k) {
                                h[0] = d[a], h[1] = d[b], h[2] = d[c], h[3] = d[e], h[4] = d[f], h[5] = d[g],
                                h[6] = d[k];
                                _CardTypeCombData out;
                                CGamePoker::CalcCardType(h, 7, out);
                                ++counts[out.type];
                            }
    // The entries add up to the full number of hands, with none under type 0. For the royal
    // flushes, 4 suits times the 1081 ways to choose the other two cards give 4324.
    const std::array<long long, 11> expect = {0,       23294460, 58627800, 31433400, 6461620, 6180020,
                                              4047644, 3473184,  224848,   37260,    4324};
    EXPECT_EQ(counts, expect);
}

}  // namespace
