#pragma once

#include <vector>

#include "lm/Interval.h"

namespace lm {

// Runs its actions together; lasts as long as the longest.
class SpawnAction : public Interval {
public:
    // Null entries are skipped.
    static SpawnAction* create(const std::vector<Action*>& actions);
    ~SpawnAction() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit SpawnAction(const std::vector<Action*>& actions);
    std::vector<Action*> m_actions;
};

}  // namespace lm
