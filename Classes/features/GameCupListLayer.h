#pragma once

#include "features/TableFeatureStandIn.h"

// The list of cups. Until it is built: the least pop-up, named, with a close action.
class GameCupListLayer : public TableFeatureStandIn {
public:
    static GameCupListLayer* create() { return make<GameCupListLayer>("GameCupListLayer"); }
    const char* typeName() const override { return "GameCupListLayer"; }
};
