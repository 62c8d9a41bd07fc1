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

    void setSwallow(bool on) { m_swallow = on; }
    bool isSwallow() const { return m_swallow; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    // The node it is attached to, or null.
    Node* getNode() const { return m_node; }

private:
    friend class Node;
    TouchListener() = default;
    Node* m_node = nullptr;
    bool m_swallow = false;
    bool m_enabled = true;
};

}  // namespace lm
