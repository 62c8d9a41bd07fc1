/*
 * Runs a retained inner action a given number of times within one interval as long as all the runs
 * together. update() maps overall progress to a run and a position in it, starting and stopping
 * the inner action around each run.
 */
#include "lm/RepeatAction.h"

#include <cmath>

namespace lm {

RepeatAction::RepeatAction(Action* inner, unsigned times) : m_inner(inner), m_times(times) {
    if (m_inner) {
        m_inner->retain();
        setDuration(m_inner->getDuration() * static_cast<float>(times));
    }
}

RepeatAction* RepeatAction::create(Action* inner, unsigned times) {
    return autoreleased(new RepeatAction(inner, times));
}

RepeatAction::~RepeatAction() {
    if (m_inner) m_inner->release();
}

void RepeatAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_completed = 0;
    m_innerStarted = false;
}

void RepeatAction::update(float t) {
    if (!m_inner) return;
    double cycles = static_cast<double>(t) * m_times;
    // Looping finishes every run that a large step passes over. With 3 runs and t = 0.5, cycles is
    // 1.5: the first run is completed, then the second starts and gets 0.5.
    while (m_target && m_completed < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        // The epsilon lets a run end despite rounding just below its boundary, and t >= 1
        // completes all that remain.
        if (t >= 1 || cycles + kTimeEpsilon >= m_completed + 1.0) {
            m_inner->update(1);
            if (!m_target) return;
            m_inner->stop();
            m_innerStarted = false;
            ++m_completed;
            continue;
        }
        m_inner->update(static_cast<float>(cycles - m_completed));
        return;
    }
}

void RepeatAction::stop() {
    if (m_innerStarted && m_inner) m_inner->stop();
    m_innerStarted = false;
    Interval::stop();
}

}  // namespace lm
