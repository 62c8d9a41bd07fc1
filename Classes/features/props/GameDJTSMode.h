#pragma once

#include "features/FeatureStandIn.h"

// The see-through prop's mode choice. Until it is built: the least pop-up, named, with a close action.
class GameDJTSMode : public FeatureStandIn {
public:
    static GameDJTSMode* create() { return make<GameDJTSMode>("GameDJTSMode"); }
    const char* typeName() const override { return "GameDJTSMode"; }
};
