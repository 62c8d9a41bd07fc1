#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "buyGoldPackageRsp": gold and gems after the purchase.
class BuyGoldPackageRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "buyGoldPackageRsp";

    BuyGoldPackageRsp();
    ~BuyGoldPackageRsp() override;
    BuyGoldPackageRsp(const BuyGoldPackageRsp&) = delete;
    BuyGoldPackageRsp& operator=(const BuyGoldPackageRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual int getGem() const;
    virtual void setGem(int value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
    int gem_ = 0;
};
