#pragma once

#include "lm/Interval.h"

namespace lm {

// Runs an action `times` times in a row.
class RepeatAction : public Interval {
public:
    static RepeatAction* create(Action* inner, unsigned times);
    ~RepeatAction() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    RepeatAction(Action* inner, unsigned times);
    Action* m_inner;
    unsigned m_times;
    unsigned m_completed = 0;
    bool m_innerStarted = false;
};

}  // namespace lm
