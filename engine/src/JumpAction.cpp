#include "lm/JumpAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

JumpAction::JumpAction(float duration, const Vec2& v, float height, unsigned jumps, bool relative)
    : Interval(duration), value_(v), height_(height), jumps_(jumps), relative_(relative) {}

JumpAction* JumpAction::to(float duration, const Vec2& end, float height, unsigned jumps) {
    return autoreleased(new JumpAction(duration, end, height, jumps, false));
}

JumpAction* JumpAction::by(float duration, const Vec2& delta, float height, unsigned jumps) {
    return autoreleased(new JumpAction(duration, delta, height, jumps, true));
}

void JumpAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    start_ = target->getPosition();
    delta_ = relative_ ? value_ : value_ - start_;
}

void JumpAction::update(float t) {
    if (!target_) return;
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = t >= 1 ? 0 : height_ * 4 * hop * (1 - hop);
    target_->setPosition(start_ + Vec2(delta_.x * t, delta_.y * t + y));
}

}  // namespace lm
