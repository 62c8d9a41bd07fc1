#include "lm/BezierAction.h"

#include "lm/Node.h"

namespace lm {

BezierAction::BezierAction(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end, bool relative)
    : Interval(duration), c1_(c1), c2_(c2), end_(end), relative_(relative) {}

BezierAction* BezierAction::to(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    return autoreleased(new BezierAction(duration, c1, c2, end, false));
}

BezierAction* BezierAction::by(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    return autoreleased(new BezierAction(duration, c1, c2, end, true));
}

void BezierAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    start_ = target->getPosition();
    Vec2 base = relative_ ? Vec2() : start_;
    rc1_ = c1_ - base;
    rc2_ = c2_ - base;
    rend_ = end_ - base;
}

void BezierAction::update(float t) {
    if (!target_) return;
    // Cubic curve from 0 through the two controls to the end, relative to start.
    float u = 1 - t;
    Vec2 p = rc1_ * (3 * u * u * t) + rc2_ * (3 * u * t * t) + rend_ * (t * t * t);
    target_->setPosition(start_ + p);
}

}  // namespace lm
