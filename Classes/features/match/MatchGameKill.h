#pragma once

#include "features/FeatureStandIn.h"

// The in-match knock-out overlay. Until it is built: the least pop-up, named, with a close action.
class MatchGameKill : public FeatureStandIn {
public:
    static MatchGameKill* create() { return make<MatchGameKill>("MatchGameKill"); }
    const char* typeName() const override { return "MatchGameKill"; }
};
