#pragma once

#include "lm/Action.h"

namespace lm {

// An action that happens once, at once. Subclasses implement execute().
class Instant : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Runs execute() the first time it is called after a start.
    void update(float t) override;
    bool isDone() const override { return m_done; }

protected:
    virtual void execute() = 0;

private:
    bool m_done = false;
};

}  // namespace lm
