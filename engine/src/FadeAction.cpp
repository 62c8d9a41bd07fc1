#include "lm/FadeAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

FadeAction::FadeAction(float duration, uint8_t opacity) : Interval(duration), m_end(opacity) {}

FadeAction* FadeAction::to(float duration, uint8_t opacity) { return autoreleased(new FadeAction(duration, opacity)); }

void FadeAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeAction::update(float t) {
    if (!m_target) return;
    float v = m_start + (static_cast<float>(m_end) - m_start) * t;
    m_target->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

}  // namespace lm
