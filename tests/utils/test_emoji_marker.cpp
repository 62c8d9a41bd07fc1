/*
 * Checks how an emoji marker is found in a chat text: the marker has to be followed by two
 * characters that name a frame in the cache. The fixture adds two such frames, so a code of the
 * right length can still be refused for want of a picture. Text behind the code does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "utils/EmojiMarker.h"

namespace {

struct EmojiMarkerTest : WidgetTest {
    void SetUp() override {
        WidgetTest::SetUp();
        addFrame("chat_emoji_07.png", 40, 40);
        addFrame("chat_emoji_ab.png", 40, 40);
    }
};

TEST_F(EmojiMarkerTest, OnlyATwoCharacterCodeWithAFrameIsAnEmoji) {
    struct Case {
        const char* text;
        bool emoji;
        const char* prefix;
        const char* code;
    };
    const Case cases[] = {
        {"/dravo_emoji:07", true, "", "07"},
        {"hello /dravo_emoji:07", true, "hello ", "07"},
        {"hi/dravo_emoji:ab and more", true, "hi", "ab"},
        {"hi/dravo_emoji:0", false, "", ""},   // one character after it
        {"hi/dravo_emoji:", false, "", ""},    // none
        {"hi/dravo_emoji:99", false, "", ""},  // no such frame
        {"/dravo_emoji:%s%n", false, "", ""},  // no such frame either
        {"plain text", false, "", ""},
        {"/dravo_emoj:07", false, "", ""},
    };
    for (const Case& c : cases) {
        // The start values show that find leaves both outputs alone when it returns false; empty
        // strings could not tell that from clearing them.
        std::string prefix = "untouched", code = "untouched";
        EXPECT_EQ(EmojiMarker::find(c.text, prefix, code), c.emoji) << c.text;
        if (c.emoji) {
            EXPECT_EQ(prefix, c.prefix) << c.text;
            EXPECT_EQ(code, c.code) << c.text;
        } else {
            EXPECT_EQ(prefix, "untouched") << c.text;
            EXPECT_EQ(code, "untouched") << c.text;
        }
    }
    EXPECT_EQ(EmojiMarker::frameName("07"), "chat_emoji_07.png");
}

}  // namespace
