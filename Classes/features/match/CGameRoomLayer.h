#pragma once

#include "features/FeatureStandIn.h"

// The room choice. Until it is built: the least pop-up, named, with a close action.
class CGameRoomLayer : public FeatureStandIn {
public:
    static CGameRoomLayer* create() { return make<CGameRoomLayer>("CGameRoomLayer"); }
    const char* typeName() const override { return "CGameRoomLayer"; }
};
