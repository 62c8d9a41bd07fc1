#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "buyCommodityRsp": gold, gems and props after the purchase.
class BuyCommodityRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "buyCommodityRsp";

    BuyCommodityRsp();
    ~BuyCommodityRsp() override;
    BuyCommodityRsp(const BuyCommodityRsp&) = delete;
    BuyCommodityRsp& operator=(const BuyCommodityRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual int getDJ_HuanPai() const;
    virtual void setDJ_HuanPai(int value);
    virtual int getDJ_TouShi() const;
    virtual void setDJ_TouShi(int value);
    virtual int getDJ_ZhanBu() const;
    virtual void setDJ_ZhanBu(int value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
    int gem_ = 0;
    int DJ_HuanPai_ = 0;
    int DJ_TouShi_ = 0;
    int DJ_ZhanBu_ = 0;
};
