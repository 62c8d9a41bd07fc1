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
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Ends the run; must not assume the action finished. Never touches the
    // target after it has been cleared.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds (top-level driving).
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1. Every update must do nothing once the
    // target has been cleared.
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const = 0;
    // Seconds; 0 for instant actions.
    virtual float getDuration() const { return 0; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    friend class ActionRunner;
    Node* target_ = nullptr;
    int tag_ = -1;
};

}  // namespace lm
