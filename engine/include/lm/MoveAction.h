#pragma once

#include "lm/Geometry.h"
#include "lm/Interval.h"

namespace lm {

// Moves the node to a point, or by an offset.
class MoveAction : public Interval {
public:
    static MoveAction* to(float duration, const Vec2& end);
    static MoveAction* by(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveAction(float duration, const Vec2& v, bool relative);
    Vec2 m_value, m_start, m_delta;
    bool m_relative;
};

}  // namespace lm
