/*
 * Animates a ProgressTimer's percentage in a straight line from a start value to an end value.
 * startWithTarget() fixes the start, and update() then sets the percentage for each t; a target of
 * another type is left alone.
 */
#include "lm/ProgressTo.h"

#include "lm/ProgressTimer.h"

namespace lm {

ProgressTo* ProgressTo::create(float duration, float to) {
    auto* a = new ProgressTo(duration, false, 0.f, to);
    a->autorelease();
    return a;
}

ProgressTo* ProgressTo::create(float duration, float from, float to) {
    auto* a = new ProgressTo(duration, true, from, to);
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // Without an explicit from, the current percentage is read at each start, so a second run
    // begins wherever the timer then stands.
    start_ = hasFrom_ ? from_ : (timer ? timer->getPercentage() : 0.f);
}

void ProgressTo::update(float t) {
    auto* timer = dynamic_cast<ProgressTimer*>(target_);
    if (!timer) return;
    timer->setPercentage(start_ + (to_ - start_) * t);
}

namespace act {
ProgressTo* progressTo(float duration, float percentage) { return ProgressTo::create(duration, percentage); }
ProgressTo* progressFromTo(float duration, float fromPercentage, float toPercentage) {
    return ProgressTo::create(duration, fromPercentage, toPercentage);
}
} // namespace act

} // namespace lm
