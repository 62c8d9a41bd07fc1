#pragma once

#include "features/TableFeatureStandIn.h"

// The in-match knock-out overlay. Until it is built: the least pop-up, named, with a close action.
class MatchGameKill : public TableFeatureStandIn {
public:
    static MatchGameKill* create() { return make<MatchGameKill>("MatchGameKill"); }
    const char* typeName() const override { return "MatchGameKill"; }
};
