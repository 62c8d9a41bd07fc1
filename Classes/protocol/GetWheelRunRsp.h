#pragma once

#include "protocol/GoldGemRsp.h"

// Reply "LotteryRunRsp": the outcome of one spin.
class GetWheelRunRsp : public GoldGemRsp {
public:
    static constexpr const char* kType = "LotteryRunRsp";

    GetWheelRunRsp();
    ~GetWheelRunRsp() override;

    void decode(const cJSON* root);

    // stop sector 0-14
    virtual int getendIndex() const;
    virtual void setendIndex(int value);
    virtual int getaddGold() const;
    virtual void setaddGold(int value);
    // 1 = the big prize
    virtual int getbigAward() const;
    virtual void setbigAward(int value);

private:
    int m_endIndex = 0;
    int m_addGold = 0;
    int m_bigAward = 0;
};
