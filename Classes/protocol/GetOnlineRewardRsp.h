#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/AwardsItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getOnlineRewardRsp": the gold after the claim and the award won.
class GetOnlineRewardRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getOnlineRewardRsp";

    GetOnlineRewardRsp();
    ~GetOnlineRewardRsp() override;
    GetOnlineRewardRsp(const GetOnlineRewardRsp&) = delete;
    GetOnlineRewardRsp& operator=(const GetOnlineRewardRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    // Null when the message has none; owned by this record.
    virtual AwardsItem* getAwardsItem() const;

private:
    std::string m_goldString;
    int64_t m_gold = 0;
    std::unique_ptr<AwardsItem> m_awardsItem;
};
