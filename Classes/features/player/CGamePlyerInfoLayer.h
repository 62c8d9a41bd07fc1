#pragma once

#include "features/FeatureStandIn.h"

// The player card. Until it is built: the least pop-up, named, with a close action.
class CGamePlyerInfoLayer : public FeatureStandIn {
public:
    static CGamePlyerInfoLayer* create() { return make<CGamePlyerInfoLayer>("CGamePlyerInfoLayer"); }
    const char* typeName() const override { return "CGamePlyerInfoLayer"; }
};
