#pragma once

#include "features/TableFeatureStandIn.h"

// The table lottery. Until it is built: the least pop-up, named, with a close action.
class GameLotteryLayer : public TableFeatureStandIn {
public:
    static GameLotteryLayer* create() { return make<GameLotteryLayer>("GameLotteryLayer"); }
    const char* typeName() const override { return "GameLotteryLayer"; }
};
