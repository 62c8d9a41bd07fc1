#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Sprite.h"

// An emoji over a seat: it bobs up and down, stays, fades (3 s in all) and plays its sound.
class GamePlayerEmoj : public lm::Sprite {
public:
    static constexpr int kCount = 24;

    static GamePlayerEmoj* create(int index, const lm::Vec2& at);
    // The sound of an emoji; "" for 20 to 24 (silent) and indexes outside 1..24.
    static std::string soundOf(int index);
    int getEmojIndex() const { return m_index; }
    void dismiss() { removeFromParent(); }
    const char* typeName() const override { return "GamePlayerEmoj"; }

private:
    GamePlayerEmoj() = default;
    bool init(int index, const lm::Vec2& at);
    void emojAnima();
    int m_index = 0;
};
