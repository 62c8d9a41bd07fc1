#pragma once

#include "lm/Interval.h"

namespace lm {

// Toggles visibility `times` times over the duration; restores it when stopped.
class BlinkAction : public Interval {
public:
    static BlinkAction* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    BlinkAction(float duration, unsigned times);
    unsigned m_times;
    bool m_wasVisible = true;
};

}  // namespace lm
