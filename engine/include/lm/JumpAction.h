#pragma once

#include "lm/Geometry.h"
#include "lm/Interval.h"

namespace lm {

// Moves the node along `jumps` parabolic hops of `height` to a point or by an offset.
class JumpAction : public Interval {
public:
    static JumpAction* to(float duration, const Vec2& end, float height, unsigned jumps);
    static JumpAction* by(float duration, const Vec2& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    JumpAction(float duration, const Vec2& v, float height, unsigned jumps, bool relative);
    Vec2 m_value, m_start, m_delta;
    float m_height;
    unsigned m_jumps;
    bool m_relative;
};

}  // namespace lm
