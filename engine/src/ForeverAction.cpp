#include "lm/ForeverAction.h"

#include "lm/Interval.h"

namespace lm {

ForeverAction::ForeverAction(Action* inner) : m_inner(inner) {
    if (m_inner) m_inner->retain();
}

ForeverAction* ForeverAction::create(Action* inner) { return autoreleased(new ForeverAction(inner)); }

ForeverAction::~ForeverAction() {
    if (m_inner) m_inner->release();
}

void ForeverAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_cycle = 0;
    if (m_inner) m_inner->startWithTarget(target);
}

void ForeverAction::step(float dt) {
    if (!m_inner || !m_target) return;
    double d = m_inner->getDuration();
    if (d <= 0) {
        // A zero-length cycle runs once a frame.
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        return;
    }
    m_cycle += dt;
    while (m_target && m_cycle + Interval::kTimeEpsilon >= d) {
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        m_cycle = m_cycle - d > 0 ? m_cycle - d : 0;
    }
    if (m_target) m_inner->update(static_cast<float>(m_cycle / d));
}

void ForeverAction::stop() {
    if (m_inner) m_inner->stop();
    Action::stop();
}

}  // namespace lm
