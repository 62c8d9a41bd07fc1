#include "lm/ForeverAction.h"

#include "lm/Interval.h"

namespace lm {

ForeverAction::ForeverAction(Action* inner) : inner_(inner) {
    if (inner_) inner_->retain();
}

ForeverAction* ForeverAction::create(Action* inner) { return autoreleased(new ForeverAction(inner)); }

ForeverAction::~ForeverAction() {
    if (inner_) inner_->release();
}

void ForeverAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    cycle_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void ForeverAction::step(float dt) {
    if (!inner_ || !target_) return;
    double d = inner_->getDuration();
    if (d <= 0) {
        // A zero-length cycle runs once a frame.
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    cycle_ += dt;
    while (target_ && cycle_ + Interval::kTimeEpsilon >= d) {
        inner_->update(1);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        cycle_ = cycle_ - d > 0 ? cycle_ - d : 0;
    }
    if (target_) inner_->update(static_cast<float>(cycle_ / d));
}

void ForeverAction::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

}  // namespace lm
