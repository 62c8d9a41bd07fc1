#pragma once

#include "features/FeatureStandIn.h"

// The present choice. Until it is built: the least pop-up, named, with a close action.
class CGamePresentSelect : public FeatureStandIn {
public:
    static CGamePresentSelect* create() { return make<CGamePresentSelect>("CGamePresentSelect"); }
    const char* typeName() const override { return "CGamePresentSelect"; }
};
