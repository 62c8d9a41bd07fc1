#pragma once

#include "features/FeatureStandIn.h"

// The in-table shop. Until it is built: the least pop-up, named, with a close action.
class GameShopLayer : public FeatureStandIn {
public:
    static GameShopLayer* create() { return make<GameShopLayer>("GameShopLayer"); }
    const char* typeName() const override { return "GameShopLayer"; }
};
