#pragma once

#include "features/FeatureStandIn.h"

// The change-card prop. Until it is built: the least pop-up, named, with a close action.
class GameDJHPLayer : public FeatureStandIn {
public:
    static GameDJHPLayer* create() { return make<GameDJHPLayer>("GameDJHPLayer"); }
    const char* typeName() const override { return "GameDJHPLayer"; }
};
