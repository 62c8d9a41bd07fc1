#include "lm/SequenceAction.h"

namespace lm {

SequenceAction::SequenceAction(const std::vector<Action*>& actions) {
    double total = 0;
    for (Action* a : actions) {
        if (!a) continue;
        a->retain();
        m_actions.push_back(a);
        total += a->getDuration();
        m_ends.push_back(total);
    }
    setDuration(static_cast<float>(total));
}

SequenceAction* SequenceAction::create(const std::vector<Action*>& actions) {
    return autoreleased(new SequenceAction(actions));
}

SequenceAction::~SequenceAction() {
    for (Action* a : m_actions) a->release();
}

void SequenceAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void SequenceAction::update(float t) {
    double now = t * static_cast<double>(m_duration);
    // Finish every part whose slot has passed (a long frame may cover several),
    // then move the current one.
    while (m_target && m_current < m_actions.size()) {
        Action* a = m_actions[m_current];
        if (!m_currentStarted) {
            a->startWithTarget(m_target);
            m_currentStarted = true;
        }
        double end = m_ends[m_current];
        double start = m_current == 0 ? 0 : m_ends[m_current - 1];
        if (t >= 1 || now + kTimeEpsilon >= end) {
            a->update(1);
            // The part may have stopped the whole action (e.g. a call that stops all actions).
            if (!m_target) return;
            a->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        double span = end - start;
        a->update(static_cast<float>(span > 0 ? (now - start) / span : 1));
        return;
    }
}

void SequenceAction::stop() {
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    Interval::stop();
}

}  // namespace lm
