/*
 * Moves a node along a straight path with equal parabolic hops added to y. Start and delta are
 * fixed when the action starts, and updates compute the position from them rather than from the
 * previous step.
 */
#include "lm/JumpAction.h"

#include <cmath>

#include "lm/Node.h"

namespace lm {

JumpAction::JumpAction(float duration, const Vec2& v, float height, unsigned jumps, bool relative)
    : Interval(duration), m_value(v), m_height(height), m_jumps(jumps), m_relative(relative) {}

JumpAction* JumpAction::to(float duration, const Vec2& end, float height, unsigned jumps) {
    return autoreleased(new JumpAction(duration, end, height, jumps, false));
}

JumpAction* JumpAction::by(float duration, const Vec2& delta, float height, unsigned jumps) {
    return autoreleased(new JumpAction(duration, delta, height, jumps, true));
}

void JumpAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_start = target->getPosition();
    m_delta = m_relative ? m_value : m_value - m_start;
}

void JumpAction::update(float t) {
    if (!m_target) return;
    float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    // The curve peaks at 1 when hop is 0.5: with 2 jumps, t = 0.25 gives the full height. At the
    // end y is set to 0 so that the node lands exactly on its target.
    float y = t >= 1 ? 0 : m_height * 4 * hop * (1 - hop);
    m_target->setPosition(m_start + Vec2(m_delta.x * t, m_delta.y * t + y));
}

}  // namespace lm
