#pragma once

#include <functional>

#include "lm/Object.h"
#include "lm/Touch.h"

namespace lm {

class Node;

// Receives touches one by one. onBegan returns true to claim the touch; only
// claiming listeners get its moves and end. A swallowing listener that claims
// stops the touch from reaching the listeners below it.
class TouchListener : public Object {
public:
    static TouchListener* create();

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    void setSwallow(bool on) { swallow_ = on; }
    bool isSwallow() const { return swallow_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // The node it is attached to, or null.
    Node* getNode() const { return node_; }

private:
    friend class Node;
    TouchListener() = default;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool enabled_ = true;
};

}  // namespace lm
