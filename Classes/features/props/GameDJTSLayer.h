#pragma once

#include "features/FeatureStandIn.h"

// The see-through prop. Until it is built: the least pop-up, named, with a close action.
class GameDJTSLayer : public FeatureStandIn {
public:
    static GameDJTSLayer* create() { return make<GameDJTSLayer>("GameDJTSLayer"); }
    const char* typeName() const override { return "GameDJTSLayer"; }
};
