#pragma once

#include <cstddef>
#include <vector>

#include "lm/Geometry.h"
#include "lm/Touch.h"

namespace lm {

class KeyListener;
class Node;
class TouchListener;

// Delivers touches and the back key to the listeners of the running scene,
// top-most drawn node first (reverse drawing order: higher z, later in the
// traversal). Listeners on invisible or off-stage nodes are skipped.
class TouchRouter {
public:
    TouchRouter() = default;
    ~TouchRouter();
    TouchRouter(const TouchRouter&) = delete;
    TouchRouter& operator=(const TouchRouter&) = delete;

    // Same as node->addTouchListener(listener).
    void add(TouchListener* listener, Node* node);
    void remove(TouchListener* listener);

    // Returns true when some listener claimed the touch.
    bool touchBegan(int id, const Vec2& p);
    void touchMoved(int id, const Vec2& p);
    void touchEnded(int id, const Vec2& p);
    void touchCancelled(int id, const Vec2& p);
    // Cancels every touch in progress.
    void cancelAll();
    // Returns true when some listener received it.
    bool pressBack();

    size_t activeTouches() const { return m_touches.size(); }

private:
    struct Active {
        Touch touch;
        std::vector<TouchListener*> claimed;  // retained
    };
    // Listeners in drawing order (bottom-most first), retained.
    static void collect(Node* node, std::vector<TouchListener*>* touch, std::vector<KeyListener*>* keys);
    int indexOf(int id) const;
    void finish(int id, const Vec2& p, bool cancelled);

    std::vector<Active> m_touches;
};

}  // namespace lm
