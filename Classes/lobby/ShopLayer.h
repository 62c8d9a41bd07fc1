#pragma once

#include "features/TableFeatureStandIn.h"

// The lobby shop, opened over the table. Until it is built: the least pop-up, named, with a close action.
class ShopLayer : public TableFeatureStandIn {
public:
    static ShopLayer* create() { return make<ShopLayer>("ShopLayer"); }
    const char* typeName() const override { return "ShopLayer"; }
};
