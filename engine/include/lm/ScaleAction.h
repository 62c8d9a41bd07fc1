#pragma once

#include "lm/Interval.h"

namespace lm {

// Scales the node to given factors, or multiplies its scale by them.
class ScaleAction : public Interval {
public:
    static ScaleAction* to(float duration, float sx, float sy);
    static ScaleAction* by(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleAction(float duration, float sx, float sy, bool relative);
    float m_sx, m_sy, m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1;
    bool m_relative;
};

}  // namespace lm
