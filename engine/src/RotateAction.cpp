/*
 * Turns a node linearly, either by a given angle or to an absolute angle along the shorter way.
 */
#include "lm/RotateAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

RotateAction::RotateAction(float duration, float degrees, bool relative)
    : Interval(duration), m_value(degrees), m_relative(relative) {}

RotateAction* RotateAction::to(float duration, float degrees) {
    return autoreleased(new RotateAction(duration, degrees, false));
}

RotateAction* RotateAction::by(float duration, float degrees) {
    return autoreleased(new RotateAction(duration, degrees, true));
}

void RotateAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_start = target->getRotation();
    // A relative turn is not reduced, so 720 degrees makes two full turns.
    if (m_relative) {
        m_delta = m_value;
        return;
    }
    // The short way round, within (-180, 180].
    float d = std::fmod(m_value - m_start, 360.0f);
    // fmod keeps the sign of the difference, so it lies within (-360, 360) here. From 350 to 10 it
    // is -340, which becomes 20; the node ends at 370, the same direction as 10.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    m_delta = d;
}

void RotateAction::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

}  // namespace lm
