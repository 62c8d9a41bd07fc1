/*
 * Keeps the user's settings in fields and mirrors each stored one to lm::Prefs under its key.
 * init() has to run before the cached getters show stored values; from then on a setter updates
 * its field, then the store, then asks for a background write. Failed writes come back through a
 * watcher that logs them, and the explicit flushes report their own result.
 */
#include "core/Settings.h"

#include <atomic>
#include <cstdio>
#include <ctime>

#include "lm/Journal.h"
#include "lm/Prefs.h"

namespace {
Settings* s_settings = nullptr;
lm::Prefs& store() { return lm::Prefs::instance(); }

// Any thread (the store's writer too): one line for a run of failed writes.
std::atomic<bool> s_writeFailing{false};
// Called with the result of a write. The first failure sets the flag and the next success clears
// it, so the results fail, fail, ok, fail give two journal lines, one for the first and one for
// the fourth.
void onWrite(bool ok, const std::string& /*path*/) {
    if (ok) {
        s_writeFailing = false;
        return;
    }
    // exchange returns the earlier value in one atomic step, so of two threads reporting a failure
    // together only one logs it.
    if (!s_writeFailing.exchange(true)) lm::Journal::instance().record("settings", {{"event", "write failed"}});
}
}  // namespace

Settings* Settings::getInstance() {
    if (!s_settings) s_settings = new Settings();
    return s_settings;
}

Settings* Settings::peekInstance() { return s_settings; }

void Settings::cleanup() {
    delete s_settings;
    s_settings = nullptr;
}

Settings::~Settings() {
    // Flushed while onWrite is still installed; init() installs it again for a later instance.
    flushStore("shutdown");
    store().setWriteWatcher(nullptr);
}

bool Settings::flushStore(const char* when) {
    if (store().flush()) return true;
    // Unlike onWrite, this logs every failed call, not just the first of a run.
    lm::Journal::instance().record("settings", {{"event", "flush failed"}, {"when", when}});
    return false;
}

// JSON text, used both as the field's first value and as the fallback in init() when nothing is
// stored.
const char* Settings::defaultSysPostPush() {
    return "{\"actionI\":0,\"actionName\":\"确定\",\"autoShow\":false,\"hideWhen\":1,"
           "\"info\":\"无公告！\",\"postId\":0,\"tips\":\"点击确定退出\",\"type\":\"SystemPostPush\"}";
}

std::string Settings::getcurrDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give "2024/01/05". init()
    // compares this text for equality with the stored one, so a changed format would look like a
    // new day.
    std::snprintf(buf, sizeof buf, "%d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return buf;
}

void Settings::init() {
    lm::Prefs& p = store();
    // Installed before anything is written, so the writes of the day reset below are watched too.
    p.setWriteWatcher(onWrite);
    // A missing key gives the second argument. These defaults equal the field initialisers in the
    // header, so getters answer the same before init() as on an empty store; change both together.
    // The login type is not loaded, as it has no key and lives only in memory.
    m_userId = p.getInt(KEY_USER_ID, 0);
    m_hasPlayVedio = p.getInt(HAS_PLAY_VEDIO, 0);
    m_nickName = p.getString(KEY_NICK_NAME, "babyGirl");
    m_sysPostPush = p.getString(SYS_POST_PUSH, defaultSysPostPush());
    m_receiveVoice = p.getBool(KEY_RECEIVE_VOICE, true);
    m_receiveSpeaker = p.getBool(KEY_RECEIVE_SPK, true);
    m_shopNewItem = p.getBool(SHOP_NEW_ITEM, false);
    m_friendNewItem = p.getBool(FRI_NEW_ITEM, false);
    m_rewardNewItem = p.getBool(REWARD_NEW_ITEM, false);
    m_rankNewItem = p.getBool(RANK_NEW_ITEM, false);
    m_hasVipReward = p.getBool(HAS_VIP_REWARD, false);
    m_hasHVipReward = p.getBool(HAS_HVIP_REWARD, false);
    m_hasExchangableItem = p.getBool(HAS_EXCHANGE_ITEM, false);
    m_hasTaskReward = p.getBool(HAS_TASK_REWARD, false);
    m_hasSysTaskReward = p.getBool(HAS_SYS_TASK_REWARD, false);
    m_hasDailyTaskReward = p.getBool(HAS_DAILY_TASK_REWARD, false);
    m_newActivityItem = p.getBool(NEW_ACTIVITY_ITEM, false);
    m_hasActivityReward = p.getBool(HAS_ACTIVITY_REWARD, false);
    m_hasCupReward = p.getBool(HAS_CUP_REWARD, false);
    m_enteredGameId = p.getInt(ENTERED_GAME_ID, 0);
    m_enteredPlayerNum = p.getInt(ENTERED_PLAYERNUM, 5);
    m_validatedUser = p.getInt(GET_VALIDATED_USER, 0);
    m_haveBigCardType = p.getBool(HAVE_BIG_CARD_TYPE, false);
    m_slotTipByGameInning = p.getBool(IS_SLOTTIP_BY_GAMEINNING, false);
    m_slotTipByGold = p.getBool(IS_SLOTTIP_BY_GOLD, false);
    m_slotTipByDayWinGold = p.getBool(IS_SLOTTIP_BY_DAYWINGOLD, false);
    m_slotTipDayWinGold = p.getInt(SLOTTIP_DAYWINGOLD, 0);
    m_slotTipDay = p.getString(SLOTTIP_DAY, "1970/01/01");

    const std::string today = getcurrDay();
    // With "2024/01/05" stored and "2024/01/06" today, the day's flag and sum are cleared, while
    // the game-inning and gold flags stay. The default date of 1970 makes a first run take this
    // path as well.
    if (today != m_slotTipDay) {
        setSlotTipByDayWinGold(false);
        setSlotTipDayWinGold(0);
        // Stored last, so a run that stops before this point repeats the reset at the next start.
        setSlotTipDay(today);
    }
}

// Waits for the write but drops its result; flushStore is the variant that reports a failure.
void Settings::commit() { store().flush(); }

// Shared path of the bool setters, with putInt and putString as its twins. The slot must be the
// field that init() loads from the same key, or the cache and the store drift apart. An unchanged
// value is stored again, without a comparison.
void Settings::putBool(const char* key, bool& slot, bool v) {
    slot = v;
    store().setBool(key, v);
    store().flushInBackground();
}

void Settings::putInt(const char* key, int& slot, int v) {
    slot = v;
    store().setInt(key, v);
    store().flushInBackground();
}

void Settings::putString(const char* key, std::string& slot, const std::string& v) {
    slot = v;
    store().setString(key, v);
    store().flushInBackground();
}

void Settings::setUserId(int v) { putInt(KEY_USER_ID, m_userId, v); }
// Reads the store instead of the cached field, as getValidatedUser and getHaveBigCardType do, so
// it is right even before init(). Its fallback has to match the one in init().
int Settings::getHasPlayVedio() const { return store().getInt(HAS_PLAY_VEDIO, 0); }
void Settings::setHasPlayVedio(int v) { putInt(HAS_PLAY_VEDIO, m_hasPlayVedio, v); }
void Settings::setNickName(const std::string& v) { putString(KEY_NICK_NAME, m_nickName, v); }
// Flushed like every other setter, so the announcement survives a crash.
void Settings::setSysPostPush(const std::string& v) { putString(SYS_POST_PUSH, m_sysPostPush, v); }
void Settings::setReceiveVoice(bool v) { putBool(KEY_RECEIVE_VOICE, m_receiveVoice, v); }
void Settings::setReceiveSpeaker(bool v) { putBool(KEY_RECEIVE_SPK, m_receiveSpeaker, v); }
void Settings::setShopNewItem(bool v) { putBool(SHOP_NEW_ITEM, m_shopNewItem, v); }
void Settings::setFriendNewItem(bool v) { putBool(FRI_NEW_ITEM, m_friendNewItem, v); }
void Settings::setRewardNewItem(bool v) { putBool(REWARD_NEW_ITEM, m_rewardNewItem, v); }
void Settings::setRankNewItem(bool v) { putBool(RANK_NEW_ITEM, m_rankNewItem, v); }
void Settings::setHasVipReward(bool v) { putBool(HAS_VIP_REWARD, m_hasVipReward, v); }
void Settings::setHasHVipReward(bool v) { putBool(HAS_HVIP_REWARD, m_hasHVipReward, v); }
void Settings::setHasExchangableItem(bool v) { putBool(HAS_EXCHANGE_ITEM, m_hasExchangableItem, v); }
void Settings::setHasTaskReward(bool v) { putBool(HAS_TASK_REWARD, m_hasTaskReward, v); }
void Settings::setHasSysTaskReward(bool v) { putBool(HAS_SYS_TASK_REWARD, m_hasSysTaskReward, v); }
void Settings::setHasDailyTaskReward(bool v) { putBool(HAS_DAILY_TASK_REWARD, m_hasDailyTaskReward, v); }
void Settings::setNewActivityItem(bool v) { putBool(NEW_ACTIVITY_ITEM, m_newActivityItem, v); }
void Settings::setHasActivityReward(bool v) { putBool(HAS_ACTIVITY_REWARD, m_hasActivityReward, v); }
void Settings::setHasCupReward(bool v) { putBool(HAS_CUP_REWARD, m_hasCupReward, v); }
void Settings::setEnteredGameId(int v) { putInt(ENTERED_GAME_ID, m_enteredGameId, v); }
void Settings::setEnteredPlayerNum(int v) { putInt(ENTERED_PLAYERNUM, m_enteredPlayerNum, v); }
int Settings::getValidatedUser() const { return store().getInt(GET_VALIDATED_USER, 0); }
void Settings::setValidatedUser(int v) { putInt(GET_VALIDATED_USER, m_validatedUser, v); }
bool Settings::getHaveBigCardType() const { return store().getBool(HAVE_BIG_CARD_TYPE, false); }
void Settings::setHaveBigCardType(bool v) { putBool(HAVE_BIG_CARD_TYPE, m_haveBigCardType, v); }
void Settings::setSlotTipByGameInning(bool v) { putBool(IS_SLOTTIP_BY_GAMEINNING, m_slotTipByGameInning, v); }
void Settings::setSlotTipByGold(bool v) { putBool(IS_SLOTTIP_BY_GOLD, m_slotTipByGold, v); }
// This flag, the day's sum and the date belong together: init() clears the first two when the date
// is no longer today.
void Settings::setSlotTipByDayWinGold(bool v) { putBool(IS_SLOTTIP_BY_DAYWINGOLD, m_slotTipByDayWinGold, v); }
void Settings::setSlotTipDayWinGold(int v) { putInt(SLOTTIP_DAYWINGOLD, m_slotTipDayWinGold, v); }
void Settings::setSlotTipDay(const std::string& v) { putString(SLOTTIP_DAY, m_slotTipDay, v); }
