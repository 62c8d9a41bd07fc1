#include "lm/BlinkAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

BlinkAction::BlinkAction(float duration, unsigned times) : Interval(duration), m_times(times) {}

BlinkAction* BlinkAction::create(float duration, unsigned times) {
    return autoreleased(new BlinkAction(duration, times));
}

void BlinkAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void BlinkAction::update(float t) {
    if (!m_target || m_times == 0) return;
    if (t >= 1) {
        m_target->setVisible(m_wasVisible);
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    float slice = 1.0f / static_cast<float>(m_times);
    float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2);
}

void BlinkAction::stop() {
    if (m_target) m_target->setVisible(m_wasVisible);
    Interval::stop();
}

}  // namespace lm
