#pragma once

#include "features/TableFeatureStandIn.h"

// The in-table shop. Until it is built: the least pop-up, named, with a close action.
class GameShopLayer : public TableFeatureStandIn {
public:
    static GameShopLayer* create() { return make<GameShopLayer>("GameShopLayer"); }
    const char* typeName() const override { return "GameShopLayer"; }
};
