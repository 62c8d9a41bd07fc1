#pragma once

#include "lm/Interval.h"

namespace lm {

// Waits; used inside sequences.
class DelayAction : public Interval {
public:
    static DelayAction* create(float duration);

private:
    explicit DelayAction(float duration) : Interval(duration) {}
};

}  // namespace lm
