#pragma once

#include "lm/Geometry.h"
#include "lm/Interval.h"

namespace lm {

// Moves the node along a cubic Bezier curve. `to`: absolute control points and
// end; `by`: relative to the start position.
class BezierAction : public Interval {
public:
    static BezierAction* to(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end);
    static BezierAction* by(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierAction(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end, bool relative);
    Vec2 m_c1, m_c2, m_end, m_start;
    Vec2 m_rc1, m_rc2, m_rend;
    bool m_relative;
};

}  // namespace lm
