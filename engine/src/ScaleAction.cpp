#include "lm/ScaleAction.h"

#include "lm/Node.h"

namespace lm {

ScaleAction::ScaleAction(float duration, float sx, float sy, bool relative)
    : Interval(duration), sx_(sx), sy_(sy), relative_(relative) {}

ScaleAction* ScaleAction::to(float duration, float sx, float sy) {
    return autoreleased(new ScaleAction(duration, sx, sy, false));
}

ScaleAction* ScaleAction::by(float duration, float sx, float sy) {
    return autoreleased(new ScaleAction(duration, sx, sy, true));
}

void ScaleAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = relative_ ? startX_ * sx_ : sx_;
    endY_ = relative_ ? startY_ * sy_ : sy_;
}

void ScaleAction::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace lm
