#pragma once

#include "features/FeatureStandIn.h"

// The tip of an invitation received at the table. Until it is built: the least pop-up, named, with a close action.
class GameInviteMeTip : public FeatureStandIn {
public:
    static GameInviteMeTip* create() { return make<GameInviteMeTip>("GameInviteMeTip"); }
    const char* typeName() const override { return "GameInviteMeTip"; }
};
