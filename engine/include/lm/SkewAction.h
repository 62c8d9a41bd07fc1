#pragma once

#include "lm/Interval.h"

namespace lm {

// Skews the node to given angles (degrees).
class SkewAction : public Interval {
public:
    static SkewAction* to(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    SkewAction(float duration, float sx, float sy);
    float m_endX, m_endY, m_startX = 0, m_startY = 0;
};

}  // namespace lm
