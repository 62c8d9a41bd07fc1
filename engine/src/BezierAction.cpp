#include "lm/BezierAction.h"

#include "lm/Node.h"

namespace lm {

BezierAction::BezierAction(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end, bool relative)
    : Interval(duration), m_c1(c1), m_c2(c2), m_end(end), m_relative(relative) {}

BezierAction* BezierAction::to(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    return autoreleased(new BezierAction(duration, c1, c2, end, false));
}

BezierAction* BezierAction::by(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end) {
    return autoreleased(new BezierAction(duration, c1, c2, end, true));
}

void BezierAction::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_start = target->getPosition();
    Vec2 base = m_relative ? Vec2() : m_start;
    m_rc1 = m_c1 - base;
    m_rc2 = m_c2 - base;
    m_rend = m_end - base;
}

void BezierAction::update(float t) {
    if (!m_target) return;
    // Cubic curve from 0 through the two controls to the end, relative to start.
    float u = 1 - t;
    Vec2 p = m_rc1 * (3 * u * u * t) + m_rc2 * (3 * u * t * t) + m_rend * (t * t * t);
    m_target->setPosition(m_start + p);
}

}  // namespace lm
