#pragma once

#include "features/FeatureStandIn.h"

// The cup flying to the cup button. Until it is built: the least pop-up, named, with a close action.
class GameCupAdd : public FeatureStandIn {
public:
    static GameCupAdd* create() { return make<GameCupAdd>("GameCupAdd"); }
    const char* typeName() const override { return "GameCupAdd"; }
};
