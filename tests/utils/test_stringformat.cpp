/*
 * Pins the texts shown for amounts: shortened with K, M or B, grouped by thousands, or in the gold
 * form that changes from one to the other with size. It also covers figures that arrive as text,
 * the win rate taken out of a longer line, and cutting UTF-8 at a byte limit. Shortened amounts
 * are cut off, never rounded up, so a player is not shown more than the value holds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "utils/StringFormat.h"

namespace {

struct AmountCase {
    long long value;
    const char* text;
};

void expectAll(const std::vector<AmountCase>& cases, std::string (*format)(long long)) {
    for (const AmountCase& c : cases) EXPECT_EQ(format(c.value), c.text) << c.value;
}

// Fixes group size and separator so that intsert fits the one-argument function pointer expectAll
// takes.
std::string grouped(long long v) { return StringFormat::intsert(v, 3, ","); }

TEST(StringFormat, ShortAmounts) {
    // At most two decimals remain and trailing zeros go: 1999 gives 1.99K and 1500 gives 1.5K.
    // 999999 stays at 999.99K, where rounding would give 1000K. B is the largest unit, hence
    // 9000B.
    expectAll({{0, "0"},
               {999, "999"},
               {1000, "1K"},
               {1050, "1.05K"},
               {1250, "1.25K"},
               {1500, "1.5K"},
               {1999, "1.99K"},
               {999999, "999.99K"},
               {1000000, "1M"},
               {1050000, "1.05M"},
               {12300000, "12.3M"},
               {999999999, "999.99M"},
               {1000000000, "1B"},
               {2500000000LL, "2.5B"},
               {9000000000000LL, "9000B"},
               {-1500, "-1.5K"},
               {-999, "-999"}},
              &StringFormat::llbformatString);
}

TEST(StringFormat, ShortAmountOfTheExtremes) {
    EXPECT_EQ(StringFormat::llbformatString(LLONG_MAX), "9223372036.85B");
    // LLONG_MIN has no positive counterpart in long long, so the sign cannot be removed by plain
    // negation.
    EXPECT_EQ(StringFormat::llbformatString(LLONG_MIN), "-9223372036.85B");
}

TEST(StringFormat, GroupedDigits) {
    expectAll({{0, "0"},
               {7, "7"},
               {999, "999"},
               {1000, "1,000"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {-1234567, "-1,234,567"},
               {9223372036854775807LL, "9,223,372,036,854,775,807"},
               {LLONG_MIN, "-9,223,372,036,854,775,808"}},
              &grouped);
    EXPECT_EQ(StringFormat::intsert(12345678, 4, "'"), "1234'5678");
    // A group size of 0 and an empty separator both leave the digits as they are.
    EXPECT_EQ(StringFormat::intsert(12345678, 0, ","), "12345678");
    EXPECT_EQ(StringFormat::intsert(1234, 3, ""), "1234");
}

TEST(StringFormat, GoldDisplay) {
    // Amounts up to and including 1,000,000,000 are grouped, and one more switches to B. The three
    // decimals are cut and kept together, as in 1.050B, but vanish when all are zero: 2000999999
    // gives 2.000 and so 2B.
    expectAll({{0, "0"},
               {999999999, "999,999,999"},
               {1000000000, "1,000,000,000"},
               {1000000001, "1B"},
               {1005000000, "1.005B"},
               {1050000000, "1.050B"},
               {1234567890, "1.234B"},
               {1500000000, "1.500B"},
               {2000000000, "2B"},
               {2000999999, "2B"},
               {5000000000LL, "5B"},
               {123456789012LL, "123.456B"},
               {-5000, "-5,000"}},
              &StringFormat::getGoldDisplay);
}

}  // namespace

namespace {

struct TextCase {
    const char* in;
    const char* out;
};

TEST(StringFormat, ServerFiguresAreGroupedOnlyWhenPlainIntegers) {
    // Naming the type on the first element is enough for the list's element type to be deduced.
    // The 19-digit figure stays ungrouped although it would fit a long long.
    for (const TextCase& c : {TextCase{"12000", "12,000"},
                              {"-1234567", "-1,234,567"},
                              {"999", "999"},
                              {"x", "x"},
                              {"12,000", "12,000"},
                              {"", ""},
                              {"-", "-"},
                              {"1.5", "1.5"},
                              {"1234567890123456789", "1234567890123456789"}})
        EXPECT_EQ(StringFormat::intsertText(c.in), c.out) << c.in;
}

TEST(StringFormat, WinRatePartLiesBetweenTheFullWidthMarks) {
    const std::string colon = "\xEF\xBC\x9A", open = "\xEF\xBC\x88", close = "\xEF\xBC\x89";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Rate" + colon + "55%" + open + "all" + close, "55%"},
        {"Rate" + open + "all" + close + colon + "55%", "Rate" + open + "all" + close + colon + "55%"},
        {"Rate:55%(all)", "Rate:55%(all)"},
        {"Rate" + colon + "55%", "Rate" + colon + "55%"},
        {"55%" + open + "all" + close, "55%" + open + "all" + close},
        {colon + open, ""},
    };
    // Both marks are needed, colon before bracket; otherwise the whole text comes back. ASCII
    // marks do not count, and marks side by side give an empty part.
    for (const auto& c : cases) EXPECT_EQ(StringFormat::winRatePart(c.first), c.second) << c.first;
}

TEST(StringFormat, CutKeepsWholeCharacters) {
    const std::string name = std::string(30, 'a') + "\xC3\xA9\xC3\xA9";  // 34 bytes, the 31st splits a character
    EXPECT_EQ(StringFormat::cutUtf8(name, 31), std::string(30, 'a'));
    EXPECT_EQ(StringFormat::cutUtf8(name, 32), std::string(30, 'a') + "\xC3\xA9");
    // The explicit length 5 keeps the zero byte in the string; the cut ends there, well before the
    // limit.
    EXPECT_EQ(StringFormat::cutUtf8(std::string("ab\0cd", 5), 31), "ab");
    EXPECT_EQ(StringFormat::cutUtf8("short", 31), "short");
}

}  // namespace
