#pragma once

#include "features/FeatureStandIn.h"

// The friend card, opened from the friend list (tag 1012) or the ranks (tag 1021). Until it is built: the least dialog,
// named, closing through the hub.
class FriendInfoLayer : public FeatureStandIn {
public:
    static FriendInfoLayer* create() { return make<FriendInfoLayer>("FriendInfoLayer"); }
    const char* typeName() const override { return "FriendInfoLayer"; }
};
