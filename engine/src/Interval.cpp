/*
 * Turns elapsed time into progress up to 1 for timed actions.
 */
#include "lm/Interval.h"

#include <algorithm>

namespace lm {

void Interval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void Interval::step(float dt) {
    m_elapsed += dt;
    float t = 1;
    // Within kTimeEpsilon of the end t is exactly 1, in step with isDone(); a zero duration gives
    // 1 at once.
    if (m_duration > 0 && m_elapsed + kTimeEpsilon < m_duration)
        t = static_cast<float>(std::min(1.0, m_elapsed / m_duration));
    update(t);
}

bool Interval::isDone() const { return m_elapsed + kTimeEpsilon >= m_duration; }

}  // namespace lm
