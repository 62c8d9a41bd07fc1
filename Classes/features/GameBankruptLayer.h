#pragma once

#include "features/FeatureStandIn.h"

// The bankruptcy relief pop-up. Until it is built: the least pop-up, named, with a close action.
class GameBankruptLayer : public FeatureStandIn {
public:
    static GameBankruptLayer* create() { return make<GameBankruptLayer>("GameBankruptLayer"); }
    const char* typeName() const override { return "GameBankruptLayer"; }
};
