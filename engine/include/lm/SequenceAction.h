#pragma once

#include <cstddef>
#include <vector>

#include "lm/Interval.h"

namespace lm {

// Runs its actions one after the other; each gets its own time slot.
class SequenceAction : public Interval {
public:
    // Null entries are skipped.
    static SequenceAction* create(const std::vector<Action*>& actions);
    ~SequenceAction() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit SequenceAction(const std::vector<Action*>& actions);
    std::vector<Action*> m_actions;
    std::vector<double> m_ends;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace lm
