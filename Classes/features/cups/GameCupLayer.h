#pragma once

#include "features/FeatureStandIn.h"

// The cup award screen. Until it is built: the least pop-up, named, with a close action.
class GameCupLayer : public FeatureStandIn {
public:
    static GameCupLayer* create() { return make<GameCupLayer>("GameCupLayer"); }
    const char* typeName() const override { return "GameCupLayer"; }
};
