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
    float getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }

protected:
    explicit Interval(float duration = 0) { setDuration(duration); }
    void setDuration(float d) { duration_ = d > 0 ? d : 0; }

    float duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace lm
