#pragma once

#include "lm/Layer.h"

// The betting hall's layer (child 6 of the hall scene). Until the hall is built it is an
// empty layer that holds the payment-push hook while it lives.
class WrcGameLayer : public lm::Layer {
public:
    static WrcGameLayer* create();
    bool init() override;
    ~WrcGameLayer() override;
    const char* typeName() const override { return "WrcGameLayer"; }

    // The payment-push hook: the gold shown follows the user data.
    void refreashMyGold() {}
};
