#include "lm/EaseAction.h"

#include <cmath>

namespace lm {

EaseAction::EaseAction(Action* inner, Mode mode, float rate) : m_inner(inner), m_mode(mode), m_rate(rate) {
    if (m_inner) {
        m_inner->retain();
        setDuration(m_inner->getDuration());
    }
}

EaseAction* EaseAction::create(Action* inner, Mode mode, float rate) {
    return autoreleased(new EaseAction(inner, mode, rate));
}

EaseAction::~EaseAction() {
    if (m_inner) m_inner->release();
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
    if (m_inner) m_inner->startWithTarget(target);
}

void EaseAction::update(float t) {
    if (m_inner && m_target) m_inner->update(curve(m_mode, m_rate, t));
}

void EaseAction::stop() {
    if (m_inner) m_inner->stop();
    Interval::stop();
}

}  // namespace lm
