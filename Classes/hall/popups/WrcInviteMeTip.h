#pragma once

#include "features/FeatureStandIn.h"

// The banner of a friend's invitation. Until it is built: the least pop-up, named, with a close action.
class WrcInviteMeTip : public FeatureStandIn {
public:
    static WrcInviteMeTip* create() { return make<WrcInviteMeTip>("WrcInviteMeTip"); }
    const char* typeName() const override { return "WrcInviteMeTip"; }
};
