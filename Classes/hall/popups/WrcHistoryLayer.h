#pragma once

#include "features/FeatureStandIn.h"

// The trend history panel. Until it is built: the least pop-up, named, with a close action.
class WrcHistoryLayer : public FeatureStandIn {
public:
    static WrcHistoryLayer* create() { return make<WrcHistoryLayer>("WrcHistoryLayer"); }
    const char* typeName() const override { return "WrcHistoryLayer"; }
};
