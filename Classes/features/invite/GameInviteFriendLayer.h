#pragma once

#include "features/FeatureStandIn.h"

// The friend invitation pop-up. Until it is built: the least pop-up, named, with a close action.
class GameInviteFriendLayer : public FeatureStandIn {
public:
    static GameInviteFriendLayer* create() { return make<GameInviteFriendLayer>("GameInviteFriendLayer"); }
    const char* typeName() const override { return "GameInviteFriendLayer"; }
};
