/*
 * Tests the key and value store against real files, each test in a temporary folder of its own. A
 * restart is imitated by opening a second store on the same path, which can know only what reached
 * the disk. Values change in memory first and go out through flush(), the background writer,
 * setPath() or the destructor. The tests check that typed values come back exactly, that damaged
 * files are refused as a whole, and that a failed write leaves both the old file and the pending
 * change intact.
 */
#include "lm/Files.h"
#include "lm/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

namespace {

struct PrefsTest : ::testing::Test {
    std::string dir;
    std::string path;

    void SetUp() override {
        // mkdtemp() replaces the X's in place, so it needs a writable array and not a string
        // literal.
        char tmpl[] = "/tmp/lm_prefs_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        path = dir + "/prefs.txt";
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    void writeRaw(const std::string& text) { ASSERT_TRUE(lm::Files::instance().writeStringToFile(text, path)); }
};

// One row per key type: how to store the value and how to check it after a restart.
struct TypedCase {
    const char* name;
    std::function<void(lm::Prefs&)> set;
    std::function<void(lm::Prefs&)> check;
};

// The lambdas capture by copy because they run after this function has returned. The row name is
// part of the key, so rows of the same type do not overwrite each other. Pass a def that differs
// from value, otherwise a key that was lost would still pass the check.
template <typename T>
TypedCase typed(const char* name, void (lm::Prefs::*set)(const std::string&, T),
                T (lm::Prefs::*get)(const std::string&, T), T value, T def) {
    std::string key = std::string("key_") + name;
    return {name, [=](lm::Prefs& p) { (p.*set)(key, value); },
            [=](lm::Prefs& p) { EXPECT_EQ((p.*get)(key, def), value) << name; }};
}

TypedCase str(const char* name, const std::string& value) {
    std::string key = std::string("key_") + name;
    return {name, [=](lm::Prefs& p) { p.setString(key, value); },
            [=](lm::Prefs& p) { EXPECT_EQ(p.getString(key, "def"), value) << name; }};
}

TEST_F(PrefsTest, FlushedValuesSurviveARestart) {
    // Values are compared exactly, so 0.1f and 1.0 / 3.0 must be stored with enough digits to read
    // back to the same bits. The extremes cover the int limits and the smallest double above zero.
    // The binary row gives its length, 7, because a plain C string would end at the zero byte.
    const std::vector<TypedCase> cases = {
        typed<int>("int", &lm::Prefs::setInt, &lm::Prefs::getInt, 42, 0),
        typed<int>("int_min", &lm::Prefs::setInt, &lm::Prefs::getInt, std::numeric_limits<int>::min(), 0),
        typed<int>("int_max", &lm::Prefs::setInt, &lm::Prefs::getInt, std::numeric_limits<int>::max(), 0),
        typed<bool>("bool_true", &lm::Prefs::setBool, &lm::Prefs::getBool, true, false),
        typed<bool>("bool_false", &lm::Prefs::setBool, &lm::Prefs::getBool, false, true),
        typed<float>("float", &lm::Prefs::setFloat, &lm::Prefs::getFloat, 0.1f, 0.5f),
        typed<float>("float_neg", &lm::Prefs::setFloat, &lm::Prefs::getFloat, -3.4e38f, 0.5f),
        typed<double>("double", &lm::Prefs::setDouble, &lm::Prefs::getDouble, 1.0 / 3.0, 0.0),
        typed<double>("double_tiny", &lm::Prefs::setDouble, &lm::Prefs::getDouble, 4.9e-324, 0.0),
        str("empty", ""),
        str("plain", "babyGirl"),
        str("json", "{\"actionI\":0,\"info\":\"无公告！\",\"tips\":\"点击确定退出\"}"),
        str("lines", "one\ntwo\r\nthree\\n not an escape\t="),
        str("binary", std::string("a\0b\x01\x7f\xff=", 7)),
    };
    {
        // The inner scope ends this store before the next one opens the file, so the checks cannot
        // be served from its memory.
        lm::Prefs prefs(path);
        for (const auto& c : cases) c.set(prefs);
        prefs.setString("key with = and\nnewline", "v");
        ASSERT_TRUE(prefs.flush());
    }
    lm::Prefs again(path);
    for (const auto& c : cases) c.check(again);
    EXPECT_EQ(again.getString("key with = and\nnewline"), "v");

    // reload() on the same object reads the file again as well.
    again.setInt("key_int", 7);
    // The 7 was set but never flushed; reload() drops it and the 42 from the file is back.
    EXPECT_TRUE(again.reload());
    EXPECT_EQ(again.getInt("key_int"), 42);
}

TEST_F(PrefsTest, MissingKeysGiveDefaults) {
    lm::Prefs prefs(path);
    EXPECT_EQ(prefs.getInt("user_id"), 0);
    EXPECT_EQ(prefs.getInt("entered_player_num", 5), 5);
    EXPECT_TRUE(prefs.getBool("receive_voice", true));
    EXPECT_FLOAT_EQ(prefs.getFloat("dravo_music_volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("nick_name", "babyGirl"), "babyGirl");
    // Asking with a default does not store that default.
    EXPECT_FALSE(prefs.hasKey("nick_name"));
}

TEST_F(PrefsTest, ValuesOfAnotherTypeGiveTheDefault) {
    lm::Prefs prefs(path);
    // "12abc" begins with a number, but the whole text has to parse. 99999999999 is beyond the int
    // maximum of 2147483647, and 1e300 is beyond the float range yet still fine as a double.
    prefs.setString("s", "12abc");
    prefs.setString("big", "99999999999");
    prefs.setDouble("huge", 1e300);
    EXPECT_EQ(prefs.getInt("s", -1), -1);
    EXPECT_EQ(prefs.getInt("big", -1), -1);
    EXPECT_FALSE(prefs.getBool("s", false));
    EXPECT_FLOAT_EQ(prefs.getFloat("huge", 2.f), 2.f);
    EXPECT_DOUBLE_EQ(prefs.getDouble("huge"), 1e300);
}

TEST_F(PrefsTest, DestructorFlushesAndUnflushedValuesStayInMemoryOnly) {
    {
        lm::Prefs prefs(path);
        prefs.setInt("a", 1);
        ASSERT_TRUE(prefs.flush());
        prefs.setInt("a", 2);
        lm::Prefs other(path);  // a second reader sees only what was flushed
        EXPECT_EQ(other.getInt("a"), 1);
    }
    // On leaving the block, other is destroyed before prefs, so the last thing to happen is the
    // destructor's flush of the 2.
    EXPECT_EQ(lm::Prefs(path).getInt("a"), 2);
}

TEST_F(PrefsTest, CorruptFilesGiveDefaults) {
    // Several rows hold a good a=1 ahead of the damage. It must not be kept: one bad line, or a
    // missing final newline, discards the whole file, since a cut-off b=2 could have been the
    // start of a longer value.
    const std::vector<std::string> garbage = {
        "",
        "not our header\na=1\n",
        "lm-prefs 1\na=1\nno equals sign\n",
        "lm-prefs 1\na=1\nb=2",  // cut off before the last newline
        "lm-prefs 1\na=bad \\q escape\n",
        "lm-prefs 1\na=\\x4\n",
        "lm-prefs 1\na=\\",
        std::string("\0\xff\xfe garbage", 11),
    };
    for (const auto& text : garbage) {
        writeRaw(text);
        lm::Prefs prefs(path);
        EXPECT_EQ(prefs.getInt("a", -5), -5) << text;
        EXPECT_FALSE(prefs.hasKey("a")) << text;
        // The store stays usable and replaces the bad file on flush.
        prefs.setInt("a", 3);
        ASSERT_TRUE(prefs.flush());
        EXPECT_EQ(lm::Prefs(path).getInt("a"), 3);
    }
}

// The same atomic write on the writer thread: merged, in order with flush(), and
// a failed one pending again for the next flush.
TEST_F(PrefsTest, BackgroundWritesLandInOrderAndAFailedOneIsWrittenAgain) {
    lm::Prefs prefs(path);
    for (int i = 1; i <= 100; ++i) {
        prefs.setInt("n", i);
        prefs.flushInBackground();
    }
    // However many of the hundred requests were merged, the file must hold the last value once the
    // wait returns.
    EXPECT_TRUE(prefs.waitForWrites());
    EXPECT_EQ(lm::Prefs(path).getInt("n"), 100);
    // A synchronous flush after a background one: the newest value stays on disk.
    prefs.setInt("n", 101);
    prefs.flushInBackground();
    prefs.setInt("n", 102);
    // The earlier background write of 101 must not land after this one and put the older value
    // back.
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(lm::Prefs(path).getInt("n"), 102);

    // A folder under the temp name makes the write fail on the writer thread. flushInBackground()
    // returns nothing here, so the failure is read from waitForWrites().
    ASSERT_TRUE(lm::Files::instance().createDirectory(path + ".tmp"));
    prefs.setInt("n", 103);
    prefs.flushInBackground();
    EXPECT_FALSE(prefs.waitForWrites());
    EXPECT_EQ(lm::Prefs(path).getInt("n"), 102);
    std::system(("rmdir '" + path + ".tmp'").c_str());
    // Nothing was set since the failure, so 103 can reach the disk only if the failed write was
    // marked as pending again.
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(lm::Prefs(path).getInt("n"), 103);
}

TEST_F(PrefsTest, FailedFlushKeepsTheOldFile) {
    {
        lm::Prefs prefs(path);
        prefs.setString("k", "old");
        ASSERT_TRUE(prefs.flush());
    }
    // A stale temp file from a crash mid-write is neither read nor in the way.
    writeRaw("lm-prefs 1\nk=old\n");
    ASSERT_TRUE(lm::Files::instance().writeStringToFile("half writ", path + ".tmp"));
    lm::Prefs prefs(path);
    EXPECT_EQ(prefs.getString("k"), "old");
    prefs.setString("k", "new");
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(lm::Prefs(path).getString("k"), "new");

    // The temp name is blocked by a folder: the write fails and the old file stays whole.
    ASSERT_TRUE(lm::Files::instance().createDirectory(path + ".tmp"));
    prefs.setString("k", "newer");
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(lm::Prefs(path).getString("k"), "new");
    std::system(("rmdir '" + path + ".tmp'").c_str());
    EXPECT_TRUE(prefs.flush());  // still pending, so the next flush writes it
    EXPECT_EQ(lm::Prefs(path).getString("k"), "newer");
}

TEST_F(PrefsTest, SetPathFlushesTheOldFileAndLoadsTheNew) {
    lm::Prefs prefs(path);
    prefs.setInt("n", 1);
    std::string other = dir + "/other.txt";
    // The unflushed n goes to the old file before the switch. It is not carried over, so the new
    // store starts without it.
    prefs.setPath(other);
    EXPECT_EQ(prefs.getPath(), other);
    EXPECT_FALSE(prefs.hasKey("n"));
    EXPECT_EQ(lm::Prefs(path).getInt("n"), 1);
}

TEST(PrefsFormat, EncodeDecodeRoundTrip) {
    // The entries contain what the format itself uses: the equals sign, newlines and backslashes.
    // In the last one two backslashes stand before x00, so the decoder has to undo the escaped
    // backslashes and not read a byte escape.
    std::map<std::string, std::string> values = {{"", "empty key"}, {"a=b", "c=d"}, {"nl", "\n\n"}, {"bs", "\\\\x00"}};
    std::map<std::string, std::string> back;
    ASSERT_TRUE(lm::Prefs::decode(lm::Prefs::encode(values), back));
    EXPECT_EQ(back, values);
}

}  // namespace
