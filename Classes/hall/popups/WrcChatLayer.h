#pragma once

#include "features/FeatureStandIn.h"

// The hall chat panel. Until it is built: the least pop-up, named, with a close action.
class WrcChatLayer : public FeatureStandIn {
public:
    static WrcChatLayer* create() { return make<WrcChatLayer>("WrcChatLayer"); }
    const char* typeName() const override { return "WrcChatLayer"; }
};
