#pragma once

#include "lm/Interval.h"

namespace lm {

// Reshapes the time curve of another action with a power `rate`.
class EaseAction : public Interval {
public:
    enum class Mode { In, Out, InOut };
    static EaseAction* create(Action* inner, Mode mode, float rate);
    ~EaseAction() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // The eased value of t in 0..1.
    static float curve(Mode mode, float rate, float t);

private:
    EaseAction(Action* inner, Mode mode, float rate);
    Action* m_inner;
    Mode m_mode;
    float m_rate;
};

}  // namespace lm
