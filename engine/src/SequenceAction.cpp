#include "lm/SequenceAction.h"

namespace lm {

SequenceAction::SequenceAction(const std::vector<Action*>& actions) {
    double total = 0;
    for (Action* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        total += a->getDuration();
        ends_.push_back(total);
    }
    setDuration(static_cast<float>(total));
}

SequenceAction* SequenceAction::create(const std::vector<Action*>& actions) {
    return autoreleased(new SequenceAction(actions));
}

SequenceAction::~SequenceAction() {
    for (Action* a : actions_) a->release();
}

void SequenceAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void SequenceAction::update(float t) {
    double now = t * static_cast<double>(duration_);
    // Finish every part whose slot has passed (a long frame may cover several),
    // then move the current one.
    while (target_ && current_ < actions_.size()) {
        Action* a = actions_[current_];
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        double end = ends_[current_];
        double start = current_ == 0 ? 0 : ends_[current_ - 1];
        if (t >= 1 || now + kTimeEpsilon >= end) {
            a->update(1);
            // The part may have stopped the whole action (e.g. a call that stops all actions).
            if (!target_) return;
            a->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        double span = end - start;
        a->update(static_cast<float>(span > 0 ? (now - start) / span : 1));
        return;
    }
}

void SequenceAction::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    Interval::stop();
}

}  // namespace lm
