#pragma once
// Moves a ProgressTimer's percentage over time, from its value at the start (or a
// given value) to a target. On any other node it only waits out its time.
#include "lm/Interval.h"

namespace lm {

class ProgressTo : public Interval {
public:
    static ProgressTo* create(float duration, float to);
    static ProgressTo* create(float duration, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTo(float duration, bool hasFrom, float from, float to)
        : Interval(duration), hasFrom_(hasFrom), from_(from), to_(to) {}

private:
    bool hasFrom_;
    float from_;
    float to_;
    float start_ = 0.f;
};

namespace act {
ProgressTo* progressTo(float duration, float percentage);
ProgressTo* progressFromTo(float duration, float fromPercentage, float toPercentage);
} // namespace act

} // namespace lm
