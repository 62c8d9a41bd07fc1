/*
 * Adds three prop counts to the gold and gem reply, filled by decode and read through the getters.
 */
#pragma once

#include "protocol/GoldGemRsp.h"

// Reply "buyCommodityRsp": gold, gems and props after the purchase.
class BuyCommodityRsp : public GoldGemRsp {
public:
    static constexpr const char* kType = "buyCommodityRsp";

    BuyCommodityRsp();
    ~BuyCommodityRsp() override;

    void decode(const cJSON* root);

    virtual int getDJ_HuanPai() const;
    virtual void setDJ_HuanPai(int value);
    virtual int getDJ_TouShi() const;
    virtual void setDJ_TouShi(int value);
    virtual int getDJ_ZhanBu() const;
    virtual void setDJ_ZhanBu(int value);

private:
    // These stay 0 in a new reply until a successful decode or a setter changes them.
    int DJ_HuanPai_ = 0;
    int DJ_TouShi_ = 0;
    int DJ_ZhanBu_ = 0;
};
