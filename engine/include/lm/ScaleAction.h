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
    float sx_, sy_, startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
    bool relative_;
};

}  // namespace lm
