#pragma once

#include <functional>

#include "lm/Object.h"

namespace lm {

class Node;

// Receives the back key. Every listener on stage gets it, top-most first,
// unless one that swallows stops it.
class KeyListener : public Object {
public:
    static KeyListener* create();

    std::function<void()> onBack;

    void setSwallow(bool on) { swallow_ = on; }
    bool isSwallow() const { return swallow_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class Node;
    KeyListener() = default;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool enabled_ = true;
};

}  // namespace lm
