#include "lm/BlinkAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

BlinkAction::BlinkAction(float duration, unsigned times) : Interval(duration), times_(times) {}

BlinkAction* BlinkAction::create(float duration, unsigned times) {
    return autoreleased(new BlinkAction(duration, times));
}

void BlinkAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void BlinkAction::update(float t) {
    if (!target_ || times_ == 0) return;
    if (t >= 1) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    float slice = 1.0f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

void BlinkAction::stop() {
    if (target_) target_->setVisible(wasVisible_);
    Interval::stop();
}

}  // namespace lm
