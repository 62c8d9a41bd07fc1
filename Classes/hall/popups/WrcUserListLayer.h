#pragma once

#include "features/FeatureStandIn.h"

// The hall's user list with the red-packet sending. Until it is built: the least pop-up, named, with a close action.
class WrcUserListLayer : public FeatureStandIn {
public:
    static WrcUserListLayer* create() { return make<WrcUserListLayer>("WrcUserListLayer"); }
    const char* typeName() const override { return "WrcUserListLayer"; }
};
