#pragma once

#include "lm/Geometry.h"
#include "lm/Node.h"

// Placeholder until the table chat lands: an empty node at the seat anchor
// that remembers which emoji it stands for.
class GamePlayerEmoj : public lm::Node {
public:
    static GamePlayerEmoj* create(int index, const lm::Vec2& at);
    int getEmojIndex() const { return m_index; }
    const char* typeName() const override { return "GamePlayerEmoj"; }

private:
    GamePlayerEmoj() = default;
    int m_index = 0;
};
