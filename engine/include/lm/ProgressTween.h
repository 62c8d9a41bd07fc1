#pragma once

// Moves a ProgressShape's percentage over time, from its value at the start (or a
// given value) to a target. On any other node it only waits out its time.
#include "lm/Interval.h"

namespace lm {

class ProgressTween : public Interval {
public:
    static ProgressTween* create(float duration, float to);
    static ProgressTween* create(float duration, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTween(float duration, bool hasFrom, float from, float to)
        : Interval(duration), hasFrom_(hasFrom), from_(from), to_(to) {}

private:
    bool hasFrom_;
    float from_;
    float to_;
    float start_ = 0.f;
};

namespace act {
ProgressTween* progressTo(float duration, float percentage);
ProgressTween* progressFromTo(float duration, float fromPercentage, float toPercentage);
}  // namespace act

}  // namespace lm
