#include "lm/FadeAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

FadeAction::FadeAction(float duration, uint8_t opacity) : Interval(duration), end_(opacity) {}

FadeAction* FadeAction::to(float duration, uint8_t opacity) { return autoreleased(new FadeAction(duration, opacity)); }

void FadeAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeAction::update(float t) {
    if (!target_) return;
    float v = start_ + (static_cast<float>(end_) - start_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

}  // namespace lm
