#include "lm/Interval.h"

#include <algorithm>

namespace lm {

void Interval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void Interval::step(float dt) {
    elapsed_ += dt;
    float t = 1;
    if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_)
        t = static_cast<float>(std::min(1.0, elapsed_ / duration_));
    update(t);
}

bool Interval::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

}  // namespace lm
