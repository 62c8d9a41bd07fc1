#pragma once

#include "lm/Geometry.h"
#include "lm/Node.h"

// The holder of the hall chat's desk bubbles (child tag 38 of the hall layer).
class WrcChatPop : public lm::Node {
public:
    static WrcChatPop* create();
    bool init() override;
    // Stops its running actions.
    void displayChat();
    // Removes every bubble.
    void clear();
    const char* typeName() const override { return "WrcChatPop"; }

protected:
    WrcChatPop() = default;

private:
    lm::Size m_visible;
};
