/*
 * Moves a node in a straight line, to a point or by an offset. Start and delta are fixed when the
 * action starts, and updates set the position from them, overwriting position changes made by
 * others meanwhile.
 */
#include "lm/MoveAction.h"

#include "lm/Node.h"

namespace lm {

MoveAction::MoveAction(float duration, const Vec2& v, bool relative)
    : Interval(duration), m_value(v), m_relative(relative) {}

MoveAction* MoveAction::to(float duration, const Vec2& end) {
    return autoreleased(new MoveAction(duration, end, false));
}

MoveAction* MoveAction::by(float duration, const Vec2& delta) {
    return autoreleased(new MoveAction(duration, delta, true));
}

void MoveAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_start = target->getPosition();
    m_delta = m_relative ? m_value : m_value - m_start;
}

void MoveAction::update(float t) {
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

}  // namespace lm
