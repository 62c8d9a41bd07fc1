#pragma once

#include "features/FeatureStandIn.h"

// The day's gem sale pop-up, opened by the shop's sale button (tag 900 on the shop). Until
// it is built: the least pop-up, named, that closes itself.
class ShopSaleLayer : public FeatureStandIn {
public:
    static ShopSaleLayer* create() { return make<ShopSaleLayer>("ShopSaleLayer"); }
    const char* typeName() const override { return "ShopSaleLayer"; }
};
