#pragma once

#include "features/FeatureStandIn.h"

// The table lottery. Until it is built: the least pop-up, named, with a close action.
class GameLotteryLayer : public FeatureStandIn {
public:
    static GameLotteryLayer* create() { return make<GameLotteryLayer>("GameLotteryLayer"); }
    const char* typeName() const override { return "GameLotteryLayer"; }
};
