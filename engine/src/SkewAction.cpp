#include "lm/SkewAction.h"

#include "lm/Node.h"

namespace lm {

SkewAction::SkewAction(float duration, float sx, float sy) : Interval(duration), endX_(sx), endY_(sy) {}

SkewAction* SkewAction::to(float duration, float sx, float sy) {
    return autoreleased(new SkewAction(duration, sx, sy));
}

void SkewAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewAction::update(float t) {
    if (!target_) return;
    target_->setSkewX(startX_ + (endX_ - startX_) * t);
    target_->setSkewY(startY_ + (endY_ - startY_) * t);
}

}  // namespace lm
