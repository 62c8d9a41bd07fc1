/*
 * Checks that Settings keeps its values in the lm::Prefs store and gets them back after a restart,
 * which tests imitate by dropping the instance, reloading the store and calling init() again.
 * Setters change the value at once, while the file is written by a background thread, so tests
 * that look at the file first wait for the writes or flush. The last part makes those writes fail,
 * and follows the journal lines and the file left on disk.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace {

using SettingsTest = CoreTest;

// Restarts the settings: the store is read back from its file.
Settings* restart() {
    // Cleanup goes first because it flushes the store. Reloading before that could read a file
    // that still lacks the latest values.
    Settings::cleanup();
    lm::Prefs::instance().reload();
    Settings* s = Settings::getInstance();
    s->init();
    return s;
}

TEST_F(SettingsTest, DefaultsOnAnEmptyStore) {
    Settings* s = Settings::getInstance();
    // Before init() the day is a fixed past date. As it is not today, init() on an empty store
    // takes the path that resets the day's counters.
    EXPECT_EQ(s->getSlotTipDay(), "1970/01/01");
    s->init();
    EXPECT_EQ(s->getLoginType(), 0);
    EXPECT_EQ(s->getUserId(), 0);
    EXPECT_EQ(s->getHasPlayVedio(), 0);
    EXPECT_EQ(s->getNickName(), "babyGirl");
    EXPECT_EQ(s->getSysPostPush(), Settings::defaultSysPostPush());
    EXPECT_NE(s->getSysPostPush().find("\"info\":\"无公告！\""), std::string::npos);
    EXPECT_TRUE(s->getReceiveVoice());
    EXPECT_TRUE(s->getReceiveSpeaker());
    EXPECT_FALSE(s->getShopNewItem());
    EXPECT_FALSE(s->getHasCupReward());
    EXPECT_EQ(s->getEnteredGameId(), 0);
    EXPECT_EQ(s->getEnteredPlayerNum(), 5);
    EXPECT_EQ(s->getValidatedUser(), 0);
    EXPECT_FALSE(s->getHaveBigCardType());
    EXPECT_FALSE(s->getSlotTipByGameInning());
    EXPECT_FALSE(s->getSlotTipByGold());
    // The day differs from the stored one: the day's counters are reset to today.
    EXPECT_FALSE(s->getSlotTipByDayWinGold());
    EXPECT_EQ(s->getSlotTipDayWinGold(), 0);
    EXPECT_EQ(s->getSlotTipDay(), Settings::getcurrDay());
    // The reset is written to the store as well; otherwise each restart on the same day would
    // clear the counters again.
    EXPECT_EQ(lm::Prefs::instance().getString(SLOTTIP_DAY), Settings::getcurrDay());
}

// 12345 survives a restart while the stored day is today. With "2001/02/03" stored, the next
// init() clears both the flag and the sum and moves the day forward.
TEST_F(SettingsTest, DayResetOnlyOnAnotherDay) {
    Settings* s = Settings::getInstance();
    s->init();
    s->setSlotTipByDayWinGold(true);
    s->setSlotTipDayWinGold(12345);
    s = restart();  // same day
    EXPECT_TRUE(s->getSlotTipByDayWinGold());
    EXPECT_EQ(s->getSlotTipDayWinGold(), 12345);

    s->setSlotTipDay("2001/02/03");
    s = restart();  // the stored day is not today
    EXPECT_FALSE(s->getSlotTipByDayWinGold());
    EXPECT_EQ(s->getSlotTipDayWinGold(), 0);
    EXPECT_EQ(s->getSlotTipDay(), Settings::getcurrDay());
}

// The shape is that of "2001/02/03": ten characters with slashes at indexes 4 and 7.
TEST_F(SettingsTest, DayText) {
    const std::string day = Settings::getcurrDay();
    ASSERT_EQ(day.size(), 10u);
    EXPECT_EQ(day[4], '/');
    EXPECT_EQ(day[7], '/');
}

// One row per stored value: set it off its default, read it after a restart.
struct KeyCase {
    const char* key;
    std::function<void(Settings*)> set;
    std::function<void(Settings*)> check;
};

// Builds a row from a setter and getter pair given as member pointers. The lambdas run after this
// function has returned, so they capture by copy; for key that copies only the pointer, and its
// text has to outlive the row.
KeyCase flag(const char* key, void (Settings::*set)(bool), bool (Settings::*get)() const, bool value) {
    return {key, [=](Settings* s) { (s->*set)(value); }, [=](Settings* s) { EXPECT_EQ((s->*get)(), value) << key; }};
}

KeyCase number(const char* key, void (Settings::*set)(int), int (Settings::*get)() const, int value) {
    return {key, [=](Settings* s) { (s->*set)(value); }, [=](Settings* s) { EXPECT_EQ((s->*get)(), value) << key; }};
}

// Capturing the reference parameter by copy stores a string of its own in each lambda, so a
// temporary made from a literal is enough as the argument.
KeyCase text(const char* key, void (Settings::*set)(const std::string&), const std::string& (Settings::*get)() const,
             const std::string& value) {
    return {key, [=](Settings* s) { (s->*set)(value); }, [=](Settings* s) { EXPECT_EQ((s->*get)(), value) << key; }};
}

TEST_F(SettingsTest, RestartReadsEveryKeyBack) {
    // A value equal to its default would pass even if its setter stored nothing, hence 9 players
    // against the default 5, and false for the voice and speaker flags, which start as true.
    const std::vector<KeyCase> cases = {
        number(KEY_USER_ID, &Settings::setUserId, &Settings::getUserId, 4242),
        number(HAS_PLAY_VEDIO, &Settings::setHasPlayVedio, &Settings::getHasPlayVedio, 1),
        text(KEY_NICK_NAME, &Settings::setNickName, &Settings::getNickName, "Ana"),
        text(SYS_POST_PUSH, &Settings::setSysPostPush, &Settings::getSysPostPush, "{\"type\":\"SystemPostPush\"}"),
        flag(KEY_RECEIVE_VOICE, &Settings::setReceiveVoice, &Settings::getReceiveVoice, false),
        flag(KEY_RECEIVE_SPK, &Settings::setReceiveSpeaker, &Settings::getReceiveSpeaker, false),
        flag(SHOP_NEW_ITEM, &Settings::setShopNewItem, &Settings::getShopNewItem, true),
        flag(FRI_NEW_ITEM, &Settings::setFriendNewItem, &Settings::getFriendNewItem, true),
        flag(REWARD_NEW_ITEM, &Settings::setRewardNewItem, &Settings::getRewardNewItem, true),
        flag(RANK_NEW_ITEM, &Settings::setRankNewItem, &Settings::getRankNewItem, true),
        flag(HAS_VIP_REWARD, &Settings::setHasVipReward, &Settings::getHasVipReward, true),
        flag(HAS_HVIP_REWARD, &Settings::setHasHVipReward, &Settings::getHasHVipReward, true),
        flag(HAS_EXCHANGE_ITEM, &Settings::setHasExchangableItem, &Settings::getHasExchangableItem, true),
        flag(HAS_TASK_REWARD, &Settings::setHasTaskReward, &Settings::getHasTaskReward, true),
        flag(HAS_SYS_TASK_REWARD, &Settings::setHasSysTaskReward, &Settings::getHasSysTaskReward, true),
        flag(HAS_DAILY_TASK_REWARD, &Settings::setHasDailyTaskReward, &Settings::getHasDailyTaskReward, true),
        flag(NEW_ACTIVITY_ITEM, &Settings::setNewActivityItem, &Settings::getNewActivityItem, true),
        flag(HAS_ACTIVITY_REWARD, &Settings::setHasActivityReward, &Settings::getHasActivityReward, true),
        flag(HAS_CUP_REWARD, &Settings::setHasCupReward, &Settings::getHasCupReward, true),
        number(ENTERED_GAME_ID, &Settings::setEnteredGameId, &Settings::getEnteredGameId, 31),
        number(ENTERED_PLAYERNUM, &Settings::setEnteredPlayerNum, &Settings::getEnteredPlayerNum, 9),
        number(GET_VALIDATED_USER, &Settings::setValidatedUser, &Settings::getValidatedUser, 1),
        flag(HAVE_BIG_CARD_TYPE, &Settings::setHaveBigCardType, &Settings::getHaveBigCardType, true),
        flag(IS_SLOTTIP_BY_GAMEINNING, &Settings::setSlotTipByGameInning, &Settings::getSlotTipByGameInning, true),
        flag(IS_SLOTTIP_BY_GOLD, &Settings::setSlotTipByGold, &Settings::getSlotTipByGold, true),
        flag(IS_SLOTTIP_BY_DAYWINGOLD, &Settings::setSlotTipByDayWinGold, &Settings::getSlotTipByDayWinGold, true),
        number(SLOTTIP_DAYWINGOLD, &Settings::setSlotTipDayWinGold, &Settings::getSlotTipDayWinGold, 777),
    };
    Settings* s = Settings::getInstance();
    // This also stores today's date. Without it the restart would find another day and clear the
    // day's flag and the 777 set by the last two rows.
    s->init();
    // Has no row in the table because it is not stored; it falls back to 0 at the end.
    s->setLoginType(1);
    for (const KeyCase& c : cases) c.set(s);
    // A restart without the destructor's flush: every setter flushed already.
    lm::Prefs::instance().reload();
    s = restart();
    for (const KeyCase& c : cases) {
        // Shows that the value was stored under this very key, and not merely that setter and
        // getter agree with each other.
        EXPECT_TRUE(lm::Prefs::instance().hasKey(c.key)) << c.key;
        c.check(s);
    }
    EXPECT_EQ(s->getLoginType(), 0);  // memory only
}

TEST_F(SettingsTest, StoreReadGettersSeeTheStore) {
    Settings* s = Settings::getInstance();
    s->init();
    // Written past Settings, after init(). These getters have to ask the store on each call, as a
    // value cached by init() would be out of date here.
    lm::Prefs::instance().setInt(HAS_PLAY_VEDIO, 3);
    lm::Prefs::instance().setInt(GET_VALIDATED_USER, 4);
    lm::Prefs::instance().setBool(HAVE_BIG_CARD_TYPE, true);
    EXPECT_EQ(s->getHasPlayVedio(), 3);
    EXPECT_EQ(s->getValidatedUser(), 4);
    EXPECT_TRUE(s->getHaveBigCardType());
}

TEST_F(SettingsTest, AnnouncementIsWrittenWithoutAnotherFlush) {
    Settings* s = Settings::getInstance();
    s->init();
    s->setSysPostPush("{\"postId\":9}");
    // Once the writer thread is done, a second store on the same file sees it.
    EXPECT_TRUE(lm::Prefs::instance().waitForWrites());
    // A separate object on the same path shares no memory with the first, so it shows what has
    // reached the file.
    lm::Prefs other(lm::Prefs::instance().getPath());
    EXPECT_EQ(other.getString(SYS_POST_PUSH), "{\"postId\":9}");
}

// The day's winnings at a hand end are written off the main thread; the
// shutdown flushes, so nothing set is lost when the app ends normally.
TEST_F(SettingsTest, ShutdownLeavesEverySetterOnDisk) {
    Settings* s = Settings::getInstance();
    s->init();
    // Fifty quick writes with no wait in between. Cleanup has to get the last one to disk, so 50
    // is read back and not some earlier count.
    for (int i = 1; i <= 50; ++i) s->setSlotTipDayWinGold(i);
    Settings::cleanup();
    lm::Prefs other(lm::Prefs::instance().getPath());
    EXPECT_EQ(other.getInt(SLOTTIP_DAYWINGOLD), 50);
}

}  // namespace

namespace {

// Goes through the journal entries of kind "settings" and adds 1 for each "event" field whose text
// equals the given event.
size_t settingsLines(const std::string& event) {
    size_t n = 0;
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
        if (e.kind != "settings") continue;
        for (const lm::Journal::Field& f : e.fields) n += f.key == "event" && f.value.s == event;
    }
    return n;
}

std::string fileText(const std::string& path) {
    std::string text;
    lm::Files::instance().readFile(path, text);
    return text;
}

// A defaults folder that cannot be written (a full disk, a read-only folder):
// the first failed write is logged, the later ones not; a flush at the pause or
// at shutdown that fails is reported; the older whole file stays.
TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndKeepsTheOlderFile) {
    // A subfolder takes the changed mode, so m_dir itself stays writable.
    const std::string dir = m_dir + "/ro";
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    const std::string path = dir + "/prefs.txt";
    // The store is moved before Settings is created, so init() and the setters all work on the new
    // path.
    lm::Prefs::instance().setPath(path);
    Settings* s = Settings::getInstance();
    s->init();
    s->setNickName("before");
    // The first write has to be complete before its text is kept as the reference for the
    // comparison further down.
    ASSERT_TRUE(lm::Prefs::instance().waitForWrites());
    const std::string older = fileText(path);
    ASSERT_NE(older.find("before"), std::string::npos);
    EXPECT_EQ(settingsLines("write failed"), 0u);

    // Read-only, and (as root ignores modes) the temporary file's place taken by a folder.
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    for (int i = 0; i < 5; ++i) {
        s->setNickName("after" + std::to_string(i));
        // Waiting in each round keeps the five writes apart. Without it they could merge into one,
        // and a single log line would prove nothing.
        lm::Prefs::instance().waitForWrites();
    }
    EXPECT_EQ(settingsLines("write failed"), 1u);
    // The failed writes do not undo the value in memory.
    EXPECT_EQ(s->getNickName(), "after4");
    // Unlike background writes, each failed flush is reported: one here for the pause and one from
    // cleanup() for the shutdown, which makes the two counted below.
    EXPECT_FALSE(Settings::flushStore("pause"));
    Settings::cleanup();
    EXPECT_EQ(settingsLines("write failed"), 1u);
    EXPECT_EQ(settingsLines("flush failed"), 2u);
    size_t shutdown = 0;
    for (const lm::Journal::Entry& e : lm::Journal::instance().entries())
        for (const lm::Journal::Field& f : e.fields) shutdown += f.key == "when" && f.value.s == "shutdown";
    EXPECT_EQ(shutdown, 1u);
    // The whole text is compared, so a truncated or half-written file would fail too.
    EXPECT_EQ(fileText(path), older);

    // Writable again: the newest values land, and a later failure is logged again.
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::rmdir((path + ".tmp").c_str()), 0);
    // Settings is already gone here, yet "after4" still lands: the unsaved values are held by the
    // store, not by the Settings instance.
    EXPECT_TRUE(Settings::flushStore("pause"));
    EXPECT_NE(fileText(path).find("after4"), std::string::npos);
    // The store lives on after this test, so its watcher is detached here and does not carry over
    // to later writes.
    lm::Prefs::instance().setWriteWatcher(nullptr);
}

}  // namespace
