#pragma once

#include "features/FeatureStandIn.h"

// The tournament rules pop-up. Until it is built: the least pop-up, named, with a close action.
class MatchGameHelp : public FeatureStandIn {
public:
    static MatchGameHelp* create() { return make<MatchGameHelp>("MatchGameHelp"); }
    const char* typeName() const override { return "MatchGameHelp"; }
};
