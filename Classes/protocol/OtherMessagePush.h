#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "protocol/AwardsItem.h"
#include "protocol/StatusRspMsg.h"

// The settings the lobby pushes after login and whenever they change. One
// instance lives for the whole process; every "OtherMessagePush" is decoded
// into it. From the first decode on it counts the online-reward and free-wheel
// delays down once a second on the engine's scheduler (its own timer target,
// outside the scene graph), whatever screen is shown.
class OtherMessagePush : public StatusRspMsg {
public:
    static constexpr const char* kType = "OtherMessagePush";
    static constexpr int kAwardSlots = 5;

    OtherMessagePush();
    ~OtherMessagePush() override;
    OtherMessagePush(const OtherMessagePush&) = delete;
    OtherMessagePush& operator=(const OtherMessagePush&) = delete;

    // Decoded in full even when "succ" is not 0. Awards past the fifth are ignored;
    // slots the "awards" array does not reach keep their previous awards.
    void decode(const cJSON* root);
    // Sets the settings' red points named by the pushed events; clears none.
    void checkNewItem();
    // True when "dailyReward" carries gold or a prop count that is not 0.
    bool detectDailyReward(const cJSON* root) const;
    // The JSON text of each pushed event, as printed with formatting.
    std::vector<std::string> getNoticeEvents() const;
    // One second of the countdowns: each delay above 0 becomes one less; -1 stays.
    void onlineRewardDelayUpdate(float dt);
    // The award in a slot 0-4; null when the slot is empty or out of range.
    AwardsItem* getAwardsItem(int slot) const;

    virtual int getCurActivity() const;
    virtual void setCurActivity(int value);
    virtual int getShow3rdIcon() const;
    virtual void setShow3rdIcon(int value);
    virtual int getNoFee() const;
    virtual void setNoFee(int value);
    virtual int getFirstFeeGiftDays() const;
    virtual void setFirstFeeGiftDays(int value);
    virtual int getFirstFeeGiftGold() const;
    virtual void setFirstFeeGiftGold(int value);
    virtual int getSpkPrice() const;
    virtual void setSpkPrice(int value);
    virtual int getdailyRewardGold() const;
    virtual void setdailyRewardGold(int value);
    // Bit 0 Google Play, bit 1 Xsolla, bit 2 Fortumo.
    virtual int getPayMode() const;
    virtual void setPayMode(int value);
    virtual int getonlineRewardDelay() const;
    virtual void setonlineRewardDelay(int value);
    // Not in the push: the lobby sets it from its online-reward replies.
    virtual int getonlineRewardGold() const;
    virtual void setonlineRewardGold(int value);
    virtual int getHasGiftingPush() const;
    virtual void setHasGiftingPush(int value);
    virtual int getcontinueLogin() const;
    virtual void setcontinueLogin(int value);
    virtual bool getDailyRewardFlag() const;
    virtual void setDailyRewardFlag(bool value);
    virtual int getfreeLottery() const;
    virtual void setfreeLottery(int value);
    // Not in the push: the wheel screen sets it.
    virtual int getfreeBigwheelDelay() const;
    virtual void setfreeBigwheelDelay(int value);

private:
    void startCountdown();

    int m_curActivity = 0;
    int m_show3rdIcon = 0;
    int m_noFee = 0;
    int m_firstFeeGiftDays = 0;
    int m_firstFeeGiftGold = 0;
    int m_spkPrice = 0;
    int m_dailyRewardGold = -1;
    int m_payMode = 0;
    int m_onlineRewardDelay = -1;
    int m_onlineRewardGold = -1;
    int m_hasGiftingPush = 0;
    int m_continueLogin = 0;
    bool m_dailyRewardFlag = false;
    int m_freeLottery = 0;
    int m_freeBigwheelDelay = -1;

    std::vector<std::string> m_events;
    std::array<std::unique_ptr<AwardsItem>, kAwardSlots> m_awards;
    bool m_counting = false;
};
