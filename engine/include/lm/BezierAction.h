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
    Vec2 c1_, c2_, end_, start_;
    Vec2 rc1_, rc2_, rend_;
    bool relative_;
};

}  // namespace lm
