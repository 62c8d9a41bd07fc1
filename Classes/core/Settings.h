#pragma once

#include <string>

// Keys of the user-defaults store.
#define KEY_USER_ID "user_id"
#define HAS_PLAY_VEDIO "has_play_vedio"
#define KEY_NICK_NAME "nick_name"
#define SYS_POST_PUSH "sys_post_push"
#define KEY_RECEIVE_VOICE "receive_voice"
#define KEY_RECEIVE_SPK "receive_speaker"
#define SHOP_NEW_ITEM "shop_new_item"
#define FRI_NEW_ITEM "friend_new_item"
#define REWARD_NEW_ITEM "reward_new_item"
#define RANK_NEW_ITEM "rank_new_item"
#define HAS_VIP_REWARD "has_vip_reward"
#define HAS_HVIP_REWARD "has_hvip_reward"
#define HAS_EXCHANGE_ITEM "has_exchange_item"
#define HAS_TASK_REWARD "has_task_reward"
#define HAS_SYS_TASK_REWARD "has_sys_task_reward"
#define HAS_DAILY_TASK_REWARD "has_daily_task_reward"
#define NEW_ACTIVITY_ITEM "new_activity_item"
#define HAS_ACTIVITY_REWARD "has_activity_reward"
#define HAS_CUP_REWARD "has_cup_reward"
#define ENTERED_GAME_ID "entered_game_id"
#define ENTERED_PLAYERNUM "entered_player_num"
#define GET_VALIDATED_USER "get_validated_user"
#define HAVE_BIG_CARD_TYPE "have_big_card_type"
#define IS_SLOTTIP_BY_GAMEINNING "is_slottip_by_gameinning"
#define IS_SLOTTIP_BY_GOLD "is_slottip_by_gold"
#define IS_SLOTTIP_BY_DAYWINGOLD "is_slottip_by_daywingold"
#define SLOTTIP_DAYWINGOLD "slottip_daywingold"
#define SLOTTIP_DAY "slottip_day"

typedef int LoginType;

// The typed front of the user-defaults store (lm::Prefs). Values are cached; every
// setter stores its key and hands the file's write (and its disk sync) to the
// store's writer thread, so a setter on a busy frame never waits for the disk.
// commit(), the pause and the destructor flush and wait. A write that fails (a full
// disk, a folder that cannot be written) is logged once, until one succeeds again.
class Settings {
public:
    static Settings* getInstance();
    // Null while none was made.
    static Settings* peekInstance();
    static void cleanup();  // deletes the singleton; the destructor flushes

    Settings() = default;
    virtual ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Loads every key with its default, then resets the day's slot-tip counters
    // when the stored day is not today.
    void init();
    void commit();
    // Flushes the store and waits; a failure is reported in the journal with
    // when ("pause", "shutdown"). The older file stays whole either way.
    static bool flushStore(const char* when);

    // Today's local date, "%d/%02d/%02d".
    static std::string getcurrDay();
    // The stored announcement when there is none.
    static const char* defaultSysPostPush();

    virtual LoginType getLoginType() const { return m_loginType; }
    virtual void setLoginType(LoginType v) { m_loginType = v; }
    virtual int getUserId() const { return m_userId; }
    virtual void setUserId(int v);
    virtual int getHasPlayVedio() const;
    virtual void setHasPlayVedio(int v);
    virtual const std::string& getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& v);
    virtual const std::string& getSysPostPush() const { return m_sysPostPush; }
    virtual void setSysPostPush(const std::string& v);
    virtual bool getReceiveVoice() const { return m_receiveVoice; }
    virtual void setReceiveVoice(bool v);
    virtual bool getReceiveSpeaker() const { return m_receiveSpeaker; }
    virtual void setReceiveSpeaker(bool v);
    virtual bool getShopNewItem() const { return m_shopNewItem; }
    virtual void setShopNewItem(bool v);
    virtual bool getFriendNewItem() const { return m_friendNewItem; }
    virtual void setFriendNewItem(bool v);
    virtual bool getRewardNewItem() const { return m_rewardNewItem; }
    virtual void setRewardNewItem(bool v);
    virtual bool getRankNewItem() const { return m_rankNewItem; }
    virtual void setRankNewItem(bool v);
    virtual bool getHasVipReward() const { return m_hasVipReward; }
    virtual void setHasVipReward(bool v);
    virtual bool getHasHVipReward() const { return m_hasHVipReward; }
    virtual void setHasHVipReward(bool v);
    virtual bool getHasExchangableItem() const { return m_hasExchangableItem; }
    virtual void setHasExchangableItem(bool v);
    virtual bool getHasTaskReward() const { return m_hasTaskReward; }
    virtual void setHasTaskReward(bool v);
    virtual bool getHasSysTaskReward() const { return m_hasSysTaskReward; }
    virtual void setHasSysTaskReward(bool v);
    virtual bool getHasDailyTaskReward() const { return m_hasDailyTaskReward; }
    virtual void setHasDailyTaskReward(bool v);
    virtual bool getNewActivityItem() const { return m_newActivityItem; }
    virtual void setNewActivityItem(bool v);
    virtual bool getHasActivityReward() const { return m_hasActivityReward; }
    virtual void setHasActivityReward(bool v);
    virtual bool getHasCupReward() const { return m_hasCupReward; }
    virtual void setHasCupReward(bool v);
    virtual int getEnteredGameId() const { return m_enteredGameId; }
    virtual void setEnteredGameId(int v);
    virtual int getEnteredPlayerNum() const { return m_enteredPlayerNum; }
    virtual void setEnteredPlayerNum(int v);
    virtual int getValidatedUser() const;
    virtual void setValidatedUser(int v);
    virtual bool getHaveBigCardType() const;
    virtual void setHaveBigCardType(bool v);
    virtual bool getSlotTipByGameInning() const { return m_slotTipByGameInning; }
    virtual void setSlotTipByGameInning(bool v);
    virtual bool getSlotTipByGold() const { return m_slotTipByGold; }
    virtual void setSlotTipByGold(bool v);
    virtual bool getSlotTipByDayWinGold() const { return m_slotTipByDayWinGold; }
    virtual void setSlotTipByDayWinGold(bool v);
    virtual int getSlotTipDayWinGold() const { return m_slotTipDayWinGold; }
    virtual void setSlotTipDayWinGold(int v);
    virtual const std::string& getSlotTipDay() const { return m_slotTipDay; }
    virtual void setSlotTipDay(const std::string& v);

private:
    void putBool(const char* key, bool& slot, bool v);
    void putInt(const char* key, int& slot, int v);
    void putString(const char* key, std::string& slot, const std::string& v);

    LoginType m_loginType = 0;
    int m_userId = 0;
    int m_hasPlayVedio = 0;
    std::string m_nickName = "babyGirl";
    std::string m_sysPostPush = defaultSysPostPush();
    bool m_receiveVoice = true;
    bool m_receiveSpeaker = true;
    bool m_shopNewItem = false;
    bool m_friendNewItem = false;
    bool m_rewardNewItem = false;
    bool m_rankNewItem = false;
    bool m_hasVipReward = false;
    bool m_hasHVipReward = false;
    bool m_hasExchangableItem = false;
    bool m_hasTaskReward = false;
    bool m_hasSysTaskReward = false;
    bool m_hasDailyTaskReward = false;
    bool m_newActivityItem = false;
    bool m_hasActivityReward = false;
    bool m_hasCupReward = false;
    int m_enteredGameId = 0;
    int m_enteredPlayerNum = 5;
    int m_validatedUser = 0;
    bool m_haveBigCardType = false;
    bool m_slotTipByGameInning = false;
    bool m_slotTipByGold = false;
    bool m_slotTipByDayWinGold = false;
    int m_slotTipDayWinGold = 0;
    std::string m_slotTipDay = "1970/01/01";
};
