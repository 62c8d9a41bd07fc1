#pragma once

#include "hall/popups/WrcStandIn.h"

// The chat bubbles over the desk. Until it is built: the least
// stand-in, which notes the calls the hall makes on it.
class WrcChatPop : public WrcStandIn {
public:
    static WrcChatPop* create() { return make<WrcChatPop>("WrcChatPop"); }
    const char* typeName() const override { return "WrcChatPop"; }
};
