#pragma once

#include "lm/Layer.h"

// The tournament room (child 10 of the game scene). Until it is built it is an empty layer
// that holds the payment-push hook while it lives.
class MatchRoomLayer : public lm::Layer {
public:
    static constexpr int kTag = 10;

    static MatchRoomLayer* create();
    bool init() override;
    ~MatchRoomLayer() override;
    const char* typeName() const override { return "MatchRoomLayer"; }

    // The payment-push hook: the gold shown follows the user data.
    void refreashMyGold() {}
};
