#pragma once

#include "lm/Geometry.h"
#include "lm/Sprite.h"

// The won cup flying from the award screen's place to the cup button, where it fades
// and goes.
class GameCupAdd : public lm::Sprite {
public:
    static constexpr int kTag = 46;
    static constexpr int kZOrder = 33;
    static constexpr float kFlySeconds = 0.6f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kEndScale = 0.3f;
    static constexpr uint8_t kEndOpacity = 50;

    static GameCupAdd* create(int cupId);
    bool init(int cupId);
    const char* typeName() const override { return "GameCupAdd"; }

    void movetoMenuCup();
    void clear();
    // Where the flight ends: the cup button of the table's top row.
    lm::Vec2 target() const;

private:
    GameCupAdd() = default;

    lm::Size m_visibleSize;
};
