#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Base of the replies that carry the user's gold after the operation: "gold",
// kept as its text and as its number. Each reply only names its type.
class GoldRsp : public StatusRspMsg {
public:
    GoldRsp();
    ~GoldRsp() override;
    GoldRsp(const GoldRsp&) = delete;
    GoldRsp& operator=(const GoldRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);

private:
    std::string m_goldString;
    int64_t m_gold = 0;
};
