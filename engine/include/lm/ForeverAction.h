#pragma once

#include "lm/Action.h"

namespace lm {

// Runs an action again and again until stopped; never done.
class ForeverAction : public Action {
public:
    static ForeverAction* create(Action* inner);
    ~ForeverAction() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }

private:
    explicit ForeverAction(Action* inner);
    Action* m_inner;
    double m_cycle = 0;
};

}  // namespace lm
