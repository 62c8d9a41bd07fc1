#pragma once

#include "features/FeatureStandIn.h"

// The tournament's end screen. Until it is built: the least pop-up, named, with a close action.
class MatchEndLayer : public FeatureStandIn {
public:
    static MatchEndLayer* create() { return make<MatchEndLayer>("MatchEndLayer"); }
    const char* typeName() const override { return "MatchEndLayer"; }
};
