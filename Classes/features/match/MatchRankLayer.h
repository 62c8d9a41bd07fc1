#pragma once

#include "features/FeatureStandIn.h"

// The tournament ranking. Until it is built: the least pop-up, named, with a close action.
class MatchRankLayer : public FeatureStandIn {
public:
    static MatchRankLayer* create() { return make<MatchRankLayer>("MatchRankLayer"); }
    const char* typeName() const override { return "MatchRankLayer"; }
};
