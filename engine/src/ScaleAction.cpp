/*
 * Scales a node linearly on both axes, from the scale it has when the action starts to a fixed end
 * scale.
 */
#include "lm/ScaleAction.h"

#include "lm/Node.h"

namespace lm {

ScaleAction::ScaleAction(float duration, float sx, float sy, bool relative)
    : Interval(duration), m_sx(sx), m_sy(sy), m_relative(relative) {}

ScaleAction* ScaleAction::to(float duration, float sx, float sy) {
    return autoreleased(new ScaleAction(duration, sx, sy, false));
}

ScaleAction* ScaleAction::by(float duration, float sx, float sy) {
    return autoreleased(new ScaleAction(duration, sx, sy, true));
}

void ScaleAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // A relative action multiplies: starting at 2, a factor of 1.5 ends at 3, while the absolute
    // form ends at 1.5. Since the start is read anew, repeating a factor of 2 from 1 gives 2, then
    // 4.
    m_endX = m_relative ? m_startX * m_sx : m_sx;
    m_endY = m_relative ? m_startY * m_sy : m_sy;
}

void ScaleAction::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

}  // namespace lm
