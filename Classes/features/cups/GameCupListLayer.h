#pragma once

#include "features/FeatureStandIn.h"

// The list of cups. Until it is built: the least pop-up, named, with a close action.
class GameCupListLayer : public FeatureStandIn {
public:
    static GameCupListLayer* create() { return make<GameCupListLayer>("GameCupListLayer"); }
    const char* typeName() const override { return "GameCupListLayer"; }
};
