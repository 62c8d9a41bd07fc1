#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "LotteryRunRsp": the outcome of one spin.
class GetWheelRunRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "LotteryRunRsp";

    GetWheelRunRsp();
    ~GetWheelRunRsp() override;
    GetWheelRunRsp(const GetWheelRunRsp&) = delete;
    GetWheelRunRsp& operator=(const GetWheelRunRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual int getGem() const;
    virtual void setGem(int value);
    // stop sector 0-14
    virtual int getendIndex() const;
    virtual void setendIndex(int value);
    virtual int getaddGold() const;
    virtual void setaddGold(int value);
    // 1 = the big prize
    virtual int getbigAward() const;
    virtual void setbigAward(int value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
    int gem_ = 0;
    int endIndex_ = 0;
    int addGold_ = 0;
    int bigAward_ = 0;
};
