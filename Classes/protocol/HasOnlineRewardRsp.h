#pragma once

#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "hasOnlineRewardRsp": state of the online-reward or free-wheel timer.
class HasOnlineRewardRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "hasOnlineRewardRsp";

    HasOnlineRewardRsp();
    ~HasOnlineRewardRsp() override;
    HasOnlineRewardRsp(const HasOnlineRewardRsp&) = delete;
    HasOnlineRewardRsp& operator=(const HasOnlineRewardRsp&) = delete;

    // Reads its keys whatever "succ" says.
    void decode(const cJSON* root);

    virtual int getWhat() const;
    virtual void setWhat(int value);
    // 1 = a free spin is available
    virtual int getFreeLottery() const;
    virtual void setFreeLottery(int value);
    // seconds until the timer ends
    virtual int getWait() const;
    virtual void setWait(int value);
    virtual int getOnlineRewardGold() const;
    virtual void setOnlineRewardGold(int value);

private:
    int m_what = 0;
    int m_freeLottery = 0;
    int m_wait = 0;
    int m_onlineRewardGold = 0;
};
