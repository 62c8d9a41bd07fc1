#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/AppProperty.h"

namespace lm {
class Node;
}
class GetEventNotifyRsp;
class GetGemPackageRsp;
class GetUserInfoRsp;
class OtherMessagePush;

// The signed-in user: profile, money, platform-login results, red dots.
// Main thread only, except the Java entry points that set the SDK results.
class UserData {
public:
    static UserData* getInstance();
    static void desInstance();
    // Null while none was made.
    static UserData* peekInstance();

    UserData();
    virtual ~UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    APP_PROPERTY_INIT(int, m_gender, Gender, 1)
    APP_PROPERTY(int, m_gem, Gem)
protected:
    int64_t m_gold = 0;

public:
    virtual int64_t getGold() const { return m_gold; }
    // Also rewrites GoldDisplay.
    virtual void setGold(int64_t gold);
    APP_PROPERTY(uint32_t, m_id, Id)
    APP_PROPERTY_REF(std::string, m_session, Session)
    APP_PROPERTY_REF(std::string, m_nickname, Nickname)
    APP_PROPERTY(int, m_ticket, Ticket)
    APP_PROPERTY(int, m_sysFaceID, SysFaceID)
    APP_PROPERTY(int, m_swiftcard, Swiftcard)
    APP_PROPERTY(int, m_mul4Card, Mul4Card)
    APP_PROPERTY(int, m_mul8Card, Mul8Card)
    APP_PROPERTY(int, m_forbitcard, Forbitcard)
    APP_PROPERTY(int, m_byRegisterUser, byRegisterUser)
    APP_PROPERTY(bool, m_lobMsgNew, LobMsgNew)
    APP_PROPERTY(int, m_lobFriendNew, LobFriendNew)
    APP_PROPERTY_INIT(int, m_lobCurPage, LobCurPage, 1)
    APP_PROPERTY_INIT(int, m_speakerPrice, SpeakerPrice, 50000)
    APP_PROPERTY(bool, m_initSession, InitSession)
    APP_PROPERTY(int, m_sdkUserId, SdkUserId)
    APP_PROPERTY_REF(std::string, m_sdkUserName, SdkUserName)
    APP_PROPERTY_REF(std::string, m_sdkDesc, SdkDesc)
    APP_PROPERTY_REF(std::string, m_sdkTimestamp, SdkTimestamp)
    APP_PROPERTY_REF(std::string, m_sdkSign, SdkSign)
    APP_PROPERTY_REF(std::string, m_sdkAmounts, SdkAmounts)
    APP_PROPERTY(int, m_sdkLoginFinish, SdkLoginFinish)
    APP_PROPERTY(int, m_sdkViewFinish, SdkViewFinish)
    APP_PROPERTY(bool, m_firstLobby, FirstLobby)
    APP_PROPERTY(bool, m_hasNotice, HasNotice)
    APP_PROPERTY(int, m_loginType, LoginType)
    APP_PROPERTY(int, m_newUser, NewUser)
    APP_PROPERTY_REF(std::string, m_fbID, FBID)
    APP_PROPERTY_REF(std::string, m_fbName, FBName)
    APP_PROPERTY_REF(std::string, m_fbUserName, FBUserName)
    APP_PROPERTY_REF(std::string, m_fbCity, FBCity)
    APP_PROPERTY(bool, m_isGetFBChange, isGetFBChange)
    APP_PROPERTY(int, m_gameUpdateFlag, GameUpdateFlag)
    APP_PROPERTY_REF(std::string, m_newVersion, NewVersion)
    APP_PROPERTY_REF(std::string, m_newVerDesp, NewVerDesp)
    APP_PROPERTY_REF(std::string, m_newVerUrl, NewVerUrl)
    APP_PROPERTY(int, m_newVerSize, NewVerSize)
    APP_PROPERTY(int, m_updateState, UpdateState)
    APP_PROPERTY_REF(std::string, m_loginStopMsg, LoginStopMsg)
    APP_PROPERTY_REF(std::string, m_loginProhibitMsg, LoginProhibitMsg)
    APP_PROPERTY(int, m_firstCharge, FirstCharge)
    APP_PROPERTY(lm::Node*, m_lobbyLayer, LobbyLayer)
    APP_PROPERTY(bool, m_shopNewItem, ShopNewItem)
    APP_PROPERTY(bool, m_friendNewItem, FriendNewItem)
    APP_PROPERTY(bool, m_rewardNewItem, RewardNewItem)
    APP_PROPERTY(bool, m_rankNewItem, RankNewItem)
    APP_PROPERTY(bool, m_activityNewItem, ActivityNewItem)
    APP_PROPERTY(bool, m_hasVipReward, HasVipReward)
    APP_PROPERTY(bool, m_hasHVipReward, HasHVipReward)
    APP_PROPERTY(bool, m_hasExchangableItem, HasExchangableItem)
    APP_PROPERTY(bool, m_hasTaskReward, HasTaskReward)
    APP_PROPERTY(bool, m_hasSysTaskReward, HasSysTaskReward)
    APP_PROPERTY(bool, m_hasDailyTaskReward, HasDailyTaskReward)
    APP_PROPERTY(bool, m_newActivityItem, NewActivityItem)
    APP_PROPERTY(bool, m_hasActivityReward, HasActivityReward)
    APP_PROPERTY(bool, m_hasCupReward, HasCupReward)
    APP_PROPERTY(bool, m_newHandTeachOver, NewHandTeachOver)
    APP_PROPERTY_REF(std::string, m_goldDisplay, GoldDisplay)
    APP_PROPERTY(int, m_enterRoomType, EnterRoomType)
    APP_PROPERTY(int, m_enterRoom, EnterRoom)
    APP_PROPERTY(int, m_enterChouMa, EnterChouMa)
    APP_PROPERTY(int, m_gameCount, GameCount)

public:
    void addUserGameCount(int n);

    // "%d-%ld" of the user id and the time in seconds; "-%d" of extra appended unless extra is -1.
    std::string getOrderIDByUserID(int userId, int extra) const;
    std::string getOrderIDByUserID(int userId, int extra, long nowSeconds) const;

    // Red dots of the lobby buttons from the reward flags.
    void checkNewItem();
    // The reward flags of a successful "getEventNotifyRsp", each set or cleared; a failed
    // reply leaves them alone.
    void applyEventNotify(const GetEventNotifyRsp& reply);

    // Long-lived server records, filled in place by the lobby, table and hall.
    GetUserInfoRsp* userInfoRsp;
    OtherMessagePush* otherMessagePush;
    GetGemPackageRsp* gemPackageRsp;

    // The first package whose gems (gemNow while FirstCharge is set) reach the amount,
    // else the last one.
    std::string getPkgidByAmount(int amount) const;
    void getSerInfoByAmount(int amount, std::string& svcid, std::string& inapps) const;
    int getPayLevelByAmount(int amount) const;

private:
    // -1 when the list is empty.
    int choosePackage(int amount) const;
};
