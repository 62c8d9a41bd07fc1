#pragma once

#include "lm/Interval.h"

namespace lm {

// Rotates the node (degrees, clockwise) to an angle by the short way, or by an amount.
class RotateAction : public Interval {
public:
    static RotateAction* to(float duration, float degrees);
    static RotateAction* by(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateAction(float duration, float degrees, bool relative);
    float m_value, m_start = 0, m_delta = 0;
    bool m_relative;
};

}  // namespace lm
