#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "getEventNotifyRsp": the red-point flags. UserData::applyEventNotify copies
// them into the user's state, clearing the ones reported as 0.
class GetEventNotifyRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getEventNotifyRsp";

    GetEventNotifyRsp();
    ~GetEventNotifyRsp() override;
    GetEventNotifyRsp(const GetEventNotifyRsp&) = delete;
    GetEventNotifyRsp& operator=(const GetEventNotifyRsp&) = delete;

    void decode(const cJSON* root);

    virtual int getHasVipReward() const;
    virtual void setHasVipReward(int value);
    virtual int getHasHVipReward() const;
    virtual void setHasHVipReward(int value);
    virtual int getHasExchangableItem() const;
    virtual void setHasExchangableItem(int value);
    virtual int getHasTaskReward() const;
    virtual void setHasTaskReward(int value);
    virtual int getSysTaskReward() const;
    virtual void setSysTaskReward(int value);
    virtual int getDailyTaskReward() const;
    virtual void setDailyTaskReward(int value);
    virtual int getNewActivityItem() const;
    virtual void setNewActivityItem(int value);
    virtual int getHasActivityReward() const;
    virtual void setHasActivityReward(int value);
    virtual int getHasCupReward() const;
    virtual void setHasCupReward(int value);

private:
    int m_hasVipReward = 0;
    int m_hasHVipReward = 0;
    int m_hasExchangableItem = 0;
    int m_hasTaskReward = 0;
    int m_sysTaskReward = 0;
    int m_dailyTaskReward = 0;
    int m_newActivityItem = 0;
    int m_hasActivityReward = 0;
    int m_hasCupReward = 0;
};
