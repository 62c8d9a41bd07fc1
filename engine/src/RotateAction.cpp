#include "lm/RotateAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

RotateAction::RotateAction(float duration, float degrees, bool relative)
    : Interval(duration), value_(degrees), relative_(relative) {}

RotateAction* RotateAction::to(float duration, float degrees) {
    return autoreleased(new RotateAction(duration, degrees, false));
}

RotateAction* RotateAction::by(float duration, float degrees) {
    return autoreleased(new RotateAction(duration, degrees, true));
}

void RotateAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    start_ = target->getRotation();
    if (relative_) {
        delta_ = value_;
        return;
    }
    // The short way round, within (-180, 180].
    float d = std::fmod(value_ - start_, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    delta_ = d;
}

void RotateAction::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace lm
