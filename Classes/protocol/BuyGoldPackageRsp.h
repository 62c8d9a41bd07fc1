#pragma once

#include "protocol/GoldGemRsp.h"

// Reply "buyGoldPackageRsp": gold and gems after the purchase.
class BuyGoldPackageRsp : public GoldGemRsp {
public:
    static constexpr const char* kType = "buyGoldPackageRsp";

    BuyGoldPackageRsp();
    ~BuyGoldPackageRsp() override;
};
