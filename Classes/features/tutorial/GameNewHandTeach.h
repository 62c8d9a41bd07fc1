#pragma once

#include "lm/Node.h"

// Placeholder until the tutorial lands: counts the steps the table's buttons
// ask it to advance.
class GameNewHandTeach : public lm::Node {
public:
    static GameNewHandTeach* create();
    void nextProgress() { ++m_steps; }
    int getProgressCount() const { return m_steps; }
    const char* typeName() const override { return "GameNewHandTeach"; }

private:
    GameNewHandTeach() = default;
    int m_steps = 0;
};
