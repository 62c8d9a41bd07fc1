#pragma once

#include "lm/Object.h"

namespace lm {

class Node;

// Something that changes a node over time. Composite actions drive their
// parts with startWithTarget / update(t) / stop; the ActionRunner drives the
// outer action with step(dt). An action runs on one node at a time.
class Action : public Object {
public:
    // Remembers the node and reads its starting state.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Ends the run; must not assume the action finished. Never touches the
    // target after it has been cleared.
    virtual void stop() { m_target = nullptr; }
    // Advances by dt seconds (top-level driving).
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1. Every update must do nothing once the
    // target has been cleared.
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const = 0;
    // Seconds; 0 for instant actions.
    virtual float getDuration() const { return 0; }

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    friend class ActionRunner;
    Node* m_target = nullptr;
    int m_tag = -1;
};

}  // namespace lm
