#pragma once

#include "lm/Action.h"

namespace lm {

// An action that lasts `duration` seconds. Subclasses implement update(t)
// (and startWithTarget to read the start state, calling the base first).
class Interval : public Action {
public:
    // Tolerance on time comparisons, so that 60 frames of 1/60 s make one second.
    static constexpr double kTimeEpsilon = 1e-5;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getDuration() const override { return m_duration; }
    double getElapsed() const { return m_elapsed; }

protected:
    explicit Interval(float duration = 0) { setDuration(duration); }
    void setDuration(float d) { m_duration = d > 0 ? d : 0; }

    float m_duration = 0;
    double m_elapsed = 0;
};

}  // namespace lm
