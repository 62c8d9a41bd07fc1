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
        : Interval(duration), m_hasFrom(hasFrom), m_from(from), m_to(to) {}

private:
    bool m_hasFrom;
    float m_from;
    float m_to;
    float m_start = 0.f;
};

namespace act {
ProgressTween* progressTo(float duration, float percentage);
ProgressTween* progressFromTo(float duration, float fromPercentage, float toPercentage);
}  // namespace act

}  // namespace lm
