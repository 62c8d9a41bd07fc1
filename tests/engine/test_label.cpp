// Labels: the fixed text measure, wrapping inside dimensions, sizes, UTF-8.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "lm/AtlasLabel.h"
#include "lm/BitmapLabel.h"
#include "lm/Label.h"
#include "lm/TestKit.h"
#include "lm/TextLayout.h"

using namespace lm;

namespace {

struct WrapCase {
    const char* name;
    std::string text;
    float width;  // 0: no wrapping
    std::vector<std::string> lines;
    Size size;  // content size of a 20-point label with dimensions (width, 0)
};

// 20-point font: ASCII 10 wide, other characters 20 wide, lines 24 high.
const std::vector<WrapCase>& wrapCases() {
    static const std::vector<WrapCase> cases = {
        {"single line", "hello", 0, {"hello"}, {50, 24}},
        {"empty", "", 0, {}, {0, 0}},
        {"newline", "a\nbb", 0, {"a", "bb"}, {20, 48}},
        {"break at space", "hello world", 60, {"hello", "world"}, {60, 48}},
        {"fits exactly", "hello world", 110, {"hello world"}, {110, 24}},
        {"last space that fits", "one two three", 80, {"one two", "three"}, {80, 48}},
        {"long word is cut", "abcdefghij", 35, {"abc", "def", "ghi", "j"}, {35, 96}},
        {"wide characters",
         "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c",
         50,
         {"\xe4\xbd\xa0\xe5\xa5\xbd", "\xe4\xb8\x96\xe7\x95\x8c"},
         {50, 48}},
        {"mixed breaks before a wide character",
         "ab\xe4\xbd\xa0\xe5\xa5\xbd",
         40,
         {"ab\xe4\xbd\xa0", "\xe5\xa5\xbd"},
         {40, 48}},
        {"narrower than one character", "ab", 5, {"a", "b"}, {5, 48}},
        {"newline inside wrapped text", "aa bb\ncc", 30, {"aa", "bb", "cc"}, {30, 72}},
    };
    return cases;
}

}  // namespace

TEST(TextLayout, WrapAndSizeTable) {
    for (const WrapCase& c : wrapCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextLayout::wrap(c.text, 20, c.width), c.lines);
        Label* label = Label::create(c.text, "Arial", 20, Size{c.width, 0});
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLines(), c.lines);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
}

TEST(TextLayout, Utf8CountsAndCuts) {
    EXPECT_EQ(TextLayout::charCount("h\xc3\xa9llo"), 5u);
    EXPECT_EQ(TextLayout::firstChars("\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96", 2), "\xe4\xbd\xa0\xe5\xa5\xbd");
    EXPECT_EQ(TextLayout::firstChars("ab", 5), "ab");
    EXPECT_FLOAT_EQ(TextLayout::lineWidth("h\xc3\xa9", 10), 15.f);
}

TEST(TextLayout, MalformedUtf8NeverOverreads) {
    // Each bad or truncated byte counts as one wide replacement character.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {"\xff\xfe", 2}, {"\xe4\xbd", 2}, {"a\xe4", 2}, {"\xf0\x9f\x98", 3}, {"\x80", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.size());
        EXPECT_EQ(TextLayout::charCount(c.first), c.second);
        size_t pos = 0;
        while (pos < c.first.size()) TextLayout::nextCodePoint(c.first, pos);
        EXPECT_EQ(pos, c.first.size());
        EXPECT_FALSE(TextLayout::wrap(c.first, 20, 15).empty());
    }
}

TEST(Label, FixedBoxKeepsAlignmentAndColour) {
    Label* label = Label::create("hi", "Arial", 20, Size{100, 50}, TextHAlign::Center, TextVAlign::Bottom);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlign::Center);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlign::Bottom);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setTextColor(Color4{228, 222, 150, 255});
    EXPECT_EQ(label->getTextColor(), Color4(228, 222, 150, 255));
    EXPECT_EQ(TestKit::textOf(label), "hi");
}

TEST(Label, ChangesRelayout) {
    Label* label = Label::create("abcd", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), Size(40, 24));
    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(20, 12));
    label->setString("ab cd");
    label->setDimensions(Size{20, 0});
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(label->getContentSize(), Size(20, 24));
    label->setDimensions(Size{0, 0});
    EXPECT_EQ(label->getContentSize(), Size(25, 12));
}

TEST(BitmapLabel, FallbackMeasureWithoutFont) {
    BitmapLabel* label = BitmapLabel::create("abc", "fonts/no_such_font.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->hasFontMetrics());
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    label->setString("1,000");
    EXPECT_EQ(TestKit::textOf(label), "1,000");
    EXPECT_EQ(label->getContentSize(), Size(50, 20));
}

TEST(BitmapLabel, MetricsFromFontFile) {
    char path[] = "/tmp/lm_fnt_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        std::ofstream out(path);
        out << "info face=\"digits\" size=20\n"
               "common lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\n"
               "char id=49 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12 page=0\n"
               "char id=50 x=10 y=0 width=12 height=20 xoffset=0 yoffset=0 xadvance=14 page=0\n"
               "char id=bad xadvance=99\n";
    }
    BitmapLabel* label = BitmapLabel::create("12x1", path);
    std::remove(path);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->hasFontMetrics());
    EXPECT_EQ(label->getContentSize(), Size(38, 30));  // unknown 'x' adds nothing
}

TEST(AtlasLabel, SizeFromCells) {
    AtlasLabel* label = AtlasLabel::create("123", "fonts/game_number_playergold.png", 9, 14, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(27, 14));
    EXPECT_EQ(label->cellIndexAt(0), 1);
    EXPECT_EQ(label->cellIndexAt(5), -1);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->setString("/");  // before the first cell: drawn as nothing
    EXPECT_EQ(label->cellIndexAt(0), -1);
    EXPECT_EQ(AtlasLabel::create("1", "x.png", 0, 14, '0'), nullptr);
}
