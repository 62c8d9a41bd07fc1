/*
 * Checks the string table and also the program's use of it. Besides loading and lookup, it scans
 * the C++ sources under Classes for literals that look like keys inside lookup calls and requires
 * each of them to exist in strings.xml. The scan goes from readAll through keysIn, which uses
 * looksLikeKey as its filter, to a list of key and file path pairs. It works on plain text and
 * does not parse the language.
 */
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CoreFixture.h"
#include "core/StringLoader.h"

namespace {

// A file that cannot be opened gives an empty string, from which the scan gets no keys.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for bytes above 127.
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A string-table key as the code writes them: lower case, digits and at least one '_'.
bool looksLikeKey(const std::string& s) {
    // "game_buy_gift_dis" passes; "Yes" fails on its capital and "strings.xml" for want of an
    // underscore. Empty text is rejected first, so src[0] and a later back() have a character to
    // read.
    if (s.empty() || !std::islower(static_cast<unsigned char>(s[0])) || s.find('_') == std::string::npos) return false;
    for (char c : s)
        if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

// Every key-like literal inside the parentheses of a call to one of the lookups in the
// source (getStringByKey itself and the files' own text() helpers), with where it stands.
void keysIn(const std::string& src, const std::string& where, std::vector<std::pair<std::string, std::string>>& out) {
    for (const char* opener : {"getStringByKey(", "text("}) {
        const std::string open = opener;
        for (size_t at = src.find(open); at != std::string::npos; at = src.find(open, at + 1)) {
            // A bare "text(" can also be the end of a longer name such as "my_text(" or a member
            // call such as "x.text(" or "p->text(". The character before it rules these out.
            if (open == "text(" && at > 0 && (isIdentChar(src[at - 1]) || src[at - 1] == '.' || src[at - 1] == '>'))
                continue;
            // Starts at 1 for the bracket that is part of the opener, and the scan ends when it
            // reaches 0. For text(on ? "a_b" : pick("c_d")) the depth goes 1, 2, 1, 0 and both
            // literals are collected.
            int depth = 1;
            size_t i = at + open.size();
            while (i < src.size() && depth > 0) {
                // A literal is stepped over as a whole, so brackets inside it do not change the
                // depth. If its closing quote is missing, this call is given up.
                if (src[i] == '"') {
                    const size_t end = src.find('"', i + 1);
                    if (end == std::string::npos) break;
                    const std::string lit = src.substr(i + 1, end - i - 1);
                    if (looksLikeKey(lit)) out.emplace_back(lit, where);
                    i = end + 1;
                    continue;
                }
                if (src[i] == '(') ++depth;
                if (src[i] == ')') --depth;
                ++i;
            }
        }
    }
}

using StringsTest = CoreTest;

TEST_F(StringsTest, TableFromTheAssets) {
    ResourceLoader* r = ResourceLoader::getInstance();
    ASSERT_TRUE(r->loadStringResource("strings.xml"));
    EXPECT_EQ(r->getStringByKey("common_btn_yes"), "Yes");
    EXPECT_FALSE(r->getStringByKey("game_network_fail_tip").empty());
    EXPECT_EQ(r->getStringByKey("game_buy_gift_dis"), "Send %s for %d gold?");
    for (const char* key : {"login_load_tips1", "login_load_tips2", "loading_tips_0", "game_chat_w9",
                            "game_gift_name_1", "charge_succ_dis", "notice_join_tips3", "system_speaker"})
        EXPECT_TRUE(r->hasKey(key)) << key;
}

// A key missing from the table shows as the key itself: catch that here, not on screen.
TEST_F(StringsTest, EveryKeyTheCodeLooksUpIsInTheTable) {
    namespace fs = std::filesystem;
    ResourceLoader* r = ResourceLoader::getInstance();
    ASSERT_TRUE(r->loadStringResource("strings.xml"));
    const fs::path classes = fs::path(testSourceDir()) / "Classes";
    ASSERT_TRUE(fs::is_directory(classes)) << classes;
    std::vector<std::pair<std::string, std::string>> keys;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(classes)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) keysIn(readAll(e.path()), e.path().string(), keys);
    }
    // If the scan found nothing, the loop below would pass without checking anything; this minimum
    // catches that.
    EXPECT_GT(keys.size(), 5u);
    for (const auto& k : keys) {
        // A prefix ("loading_tips_") is completed by a number at run time.
        const std::string key = k.first.back() == '_' ? k.first + "0" : k.first;
        EXPECT_TRUE(r->hasKey(key)) << key << " used in " << k.second;
    }
}

TEST_F(StringsTest, MissingKeyShowsTheKey) {
    ResourceLoader* r = ResourceLoader::getInstance();
    // Asked once before loading and once after: an empty table and a table without the key behave
    // alike.
    EXPECT_EQ(r->getStringByKey("no_such_key"), "no_such_key");
    ASSERT_TRUE(r->loadStringResource("strings.xml"));
    EXPECT_EQ(r->getStringByKey("no_such_key"), "no_such_key");
    EXPECT_EQ(r->getStringByKey(""), "");
}

TEST_F(StringsTest, BackslashNBecomesANewline) {
    StringLoader s;
    ASSERT_TRUE(
        s.loadFromText("<resources><string name=\"a\">one\\ntwo &amp; three</string>"
                       "<string name=\"\">nameless</string><string>no name</string>"
                       "<string name=\"empty\"/><other name=\"b\">x</other></resources>"));
    ASSERT_NE(s.find("a"), nullptr);
    EXPECT_EQ(*s.find("a"), "one\ntwo & three");
    ASSERT_NE(s.find("empty"), nullptr);
    EXPECT_EQ(*s.find("empty"), "");
    EXPECT_EQ(s.find("b"), nullptr);
    // Only "a" and "empty" are kept. A self-closed element counts as an entry with empty text,
    // whereas find() gives null for a name that was not stored.
    EXPECT_EQ(s.size(), 2u);
}

TEST_F(StringsTest, BrokenOrMissingFilesLeaveAnEmptyTable) {
    StringLoader s;
    EXPECT_FALSE(s.loadFromText("<resources><string name=\"a\">x</resources"));
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(s.loadFromText(""));
    ResourceLoader* r = ResourceLoader::getInstance();
    EXPECT_FALSE(r->loadStringResource("missing_strings.xml"));
    // The fixture dropped the loader beforehand, so this table starts empty, and the failed load
    // leaves it so: even a key that strings.xml does contain comes back as itself.
    EXPECT_EQ(r->getStringByKey("common_btn_yes"), "common_btn_yes");
}

}  // namespace
