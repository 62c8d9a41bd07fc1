#pragma once

#include "features/FeatureStandIn.h"

// The divination prop. Until it is built: the least pop-up, named, with a close action.
class GameDJZBLayer : public FeatureStandIn {
public:
    static GameDJZBLayer* create() { return make<GameDJZBLayer>("GameDJZBLayer"); }
    const char* typeName() const override { return "GameDJZBLayer"; }
};
