#include "lm/EaseAction.h"

#include <cmath>

namespace lm {

EaseAction::EaseAction(Action* inner, Mode mode, float rate) : inner_(inner), mode_(mode), rate_(rate) {
    if (inner_) {
        inner_->retain();
        setDuration(inner_->getDuration());
    }
}

EaseAction* EaseAction::create(Action* inner, Mode mode, float rate) {
    return autoreleased(new EaseAction(inner, mode, rate));
}

EaseAction::~EaseAction() {
    if (inner_) inner_->release();
}

float EaseAction::curve(Mode mode, float rate, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (mode) {
        case Mode::In:
            return std::pow(t, rate);
        case Mode::Out:
            return std::pow(t, 1 / rate);
        case Mode::InOut:
            t *= 2;
            if (t < 1) return 0.5f * std::pow(t, rate);
            return 1 - 0.5f * std::pow(2 - t, rate);
    }
    return t;
}

void EaseAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
    if (inner_ && target_) inner_->update(curve(mode_, rate_, t));
}

void EaseAction::stop() {
    if (inner_) inner_->stop();
    Interval::stop();
}

}  // namespace lm
