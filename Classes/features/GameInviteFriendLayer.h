#pragma once

#include "features/TableFeatureStandIn.h"

// The friend invitation pop-up. Until it is built: the least pop-up, named, with a close action.
class GameInviteFriendLayer : public TableFeatureStandIn {
public:
    static GameInviteFriendLayer* create() { return make<GameInviteFriendLayer>("GameInviteFriendLayer"); }
    const char* typeName() const override { return "GameInviteFriendLayer"; }
};
