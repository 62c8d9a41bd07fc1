/*
 * Checks that fillTexts replaces %s from left to right, turns %% into a single percent sign and
 * does not scan the inserted texts again. Placeholders without a text stay as written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/TableText.h"

namespace {

struct TextCase {
    const char* text;
    std::vector<std::string> texts;
    const char* shown;
};

std::string Fill(const TextCase& c) {
    // The braced argument lists have a length fixed in the source, so each count needs its own
    // call. The default case reads two texts, the most that a case here holds.
    switch (c.texts.size()) {
        case 0:
            return TableText::fillTexts(c.text, {});
        case 1:
            return TableText::fillTexts(c.text, {c.texts[0]});
        default:
            return TableText::fillTexts(c.text, {c.texts[0], c.texts[1]});
    }
}

TEST(TableText, TextsFillTheirPlaceholdersInOrderAndAreNeverReadAsFormats) {
    const std::vector<TextCase> cases = {
        {"Buy %s?", {"Card change"}, "Buy Card change?"},
        {"Buy %s?", {"100%s %d %n"}, "Buy 100%s %d %n?"},  // a name holding placeholders shows as written
        {"%s and %s", {"a", "b"}, "a and b"},
        {"%s and %s", {"a"}, "a and %s"},
        {"100%% %s", {"x"}, "100% x"},
        {"%d %s", {"x"}, "%d x"},
        {"tail %", {"x"}, "tail %"},
        {"no placeholder", {"x"}, "no placeholder"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(Fill(c), c.shown) << c.text;
}

}  // namespace
