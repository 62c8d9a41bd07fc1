#include "lm/RepeatAction.h"

#include <cmath>

namespace lm {

RepeatAction::RepeatAction(Action* inner, unsigned times) : inner_(inner), times_(times) {
    if (inner_) {
        inner_->retain();
        setDuration(inner_->getDuration() * static_cast<float>(times));
    }
}

RepeatAction* RepeatAction::create(Action* inner, unsigned times) {
    return autoreleased(new RepeatAction(inner, times));
}

RepeatAction::~RepeatAction() {
    if (inner_) inner_->release();
}

void RepeatAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void RepeatAction::update(float t) {
    if (!inner_) return;
    double cycles = static_cast<double>(t) * times_;
    while (target_ && completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        if (t >= 1 || cycles + kTimeEpsilon >= completed_ + 1.0) {
            inner_->update(1);
            if (!target_) return;
            inner_->stop();
            innerStarted_ = false;
            ++completed_;
            continue;
        }
        inner_->update(static_cast<float>(cycles - completed_));
        return;
    }
}

void RepeatAction::stop() {
    if (innerStarted_ && inner_) inner_->stop();
    innerStarted_ = false;
    Interval::stop();
}

}  // namespace lm
