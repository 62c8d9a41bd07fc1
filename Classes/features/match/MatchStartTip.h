#pragma once

#include "features/FeatureStandIn.h"

// The in-match start tip. Until it is built: the least pop-up, named, with a close action.
class MatchStartTip : public FeatureStandIn {
public:
    static MatchStartTip* create() { return make<MatchStartTip>("MatchStartTip"); }
    const char* typeName() const override { return "MatchStartTip"; }
};
