#pragma once

#include "features/FeatureStandIn.h"

// The table chat pop-up. Until it is built: the least pop-up, named, with a close action.
class GameTalkChatLayer : public FeatureStandIn {
public:
    static GameTalkChatLayer* create() { return make<GameTalkChatLayer>("GameTalkChatLayer"); }
    const char* typeName() const override { return "GameTalkChatLayer"; }
    void reFreashChatHistory() {}
};
