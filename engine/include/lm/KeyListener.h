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

    void setSwallow(bool on) { m_swallow = on; }
    bool isSwallow() const { return m_swallow; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    Node* getNode() const { return m_node; }

private:
    friend class Node;
    KeyListener() = default;
    Node* m_node = nullptr;
    bool m_swallow = false;
    bool m_enabled = true;
};

}  // namespace lm
