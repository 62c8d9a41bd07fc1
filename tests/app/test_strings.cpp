/*
 * Exercises the string table at two levels: the shared ResourceLoader filled from the asset
 * strings.xml, and a bare StringLoader fed XML text directly. A lookup gives the stored text, or
 * the key itself when the table has no such entry.
 */
#include <fstream>

#include "AppFixture.h"
#include "app/StringLoader.h"

namespace {

using StringsTest = AppTest;

TEST_F(StringsTest, TableFromTheAssets) {
    ResourceLoader* r = ResourceLoader::getInstance();
    ASSERT_TRUE(r->loadStringResource("strings.xml"));
    EXPECT_EQ(r->getStringByKey("common_btn_yes"), "Yes");
    EXPECT_FALSE(r->getStringByKey("game_network_fail_tip").empty());
    // The lookup does no formatting: "%s" and "%d" come back as they are.
    EXPECT_EQ(r->getStringByKey("game_buy_gift_dis"), "Send %s for %d gold?");
    for (const char* key : {"login_load_tips1", "login_load_tips2", "loading_tips_0", "game_chat_w9",
                            "game_gift_name_1", "charge_succ_dis", "notice_join_tips3", "system_speaker"})
        EXPECT_TRUE(r->hasKey(key)) << key;
}

TEST_F(StringsTest, MissingKeyShowsTheKey) {
    ResourceLoader* r = ResourceLoader::getInstance();
    EXPECT_EQ(r->getStringByKey("no_such_key"), "no_such_key");
    ASSERT_TRUE(r->loadStringResource("strings.xml"));
    EXPECT_EQ(r->getStringByKey("no_such_key"), "no_such_key");
    EXPECT_EQ(r->getStringByKey(""), "");
}

// The doubled backslash puts a backslash and an "n" in the XML, and loading turns that pair into
// one newline, while "&amp;" becomes "&".
TEST_F(StringsTest, BackslashNBecomesANewline) {
    StringLoader s;
    ASSERT_TRUE(s.loadFromText("<resources><string name=\"a\">one\\ntwo &amp; three</string>"
                               "<string name=\"\">nameless</string><string>no name</string>"
                               "<string name=\"empty\"/><other name=\"b\">x</other></resources>"));
    ASSERT_NE(s.find("a"), nullptr);
    EXPECT_EQ(*s.find("a"), "one\ntwo & three");
    ASSERT_NE(s.find("empty"), nullptr);
    EXPECT_EQ(*s.find("empty"), "");
    EXPECT_EQ(s.find("b"), nullptr);
    // Five elements go in and two count: the empty name, the absent name and the "other" tag add
    // nothing.
    EXPECT_EQ(s.size(), 2u);
}

TEST_F(StringsTest, BrokenOrMissingFilesLeaveAnEmptyTable) {
    StringLoader s;
    EXPECT_FALSE(s.loadFromText("<resources><string name=\"a\">x</resources"));
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(s.loadFromText(""));
    ResourceLoader* r = ResourceLoader::getInstance();
    EXPECT_FALSE(r->loadStringResource("missing_strings.xml"));
    EXPECT_EQ(r->getStringByKey("common_btn_yes"), "common_btn_yes");
}

}  // namespace
