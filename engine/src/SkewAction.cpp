/*
 * Moves a node's skew in a straight line from the values it has at the start to fixed end values:
 * from 10 to 30, t = 0.5 gives 20.
 */
#include "lm/SkewAction.h"

#include "lm/Node.h"

namespace lm {

SkewAction::SkewAction(float duration, float sx, float sy) : Interval(duration), m_endX(sx), m_endY(sy) {}

SkewAction* SkewAction::to(float duration, float sx, float sy) {
    return autoreleased(new SkewAction(duration, sx, sy));
}

void SkewAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_startX = target->getSkewX();
    m_startY = target->getSkewY();
}

void SkewAction::update(float t) {
    if (!m_target) return;
    m_target->setSkewX(m_startX + (m_endX - m_startX) * t);
    m_target->setSkewY(m_startY + (m_endY - m_startY) * t);
}

}  // namespace lm
