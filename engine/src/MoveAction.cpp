#include "lm/MoveAction.h"

#include "lm/Node.h"

namespace lm {

MoveAction::MoveAction(float duration, const Vec2& v, bool relative)
    : Interval(duration), value_(v), relative_(relative) {}

MoveAction* MoveAction::to(float duration, const Vec2& end) {
    return autoreleased(new MoveAction(duration, end, false));
}

MoveAction* MoveAction::by(float duration, const Vec2& delta) {
    return autoreleased(new MoveAction(duration, delta, true));
}

void MoveAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    start_ = target->getPosition();
    delta_ = relative_ ? value_ : value_ - start_;
}

void MoveAction::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

}  // namespace lm
