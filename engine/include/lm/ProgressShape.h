#pragma once

// Shows a part of a sprite by a percentage: a pie (Radial) around the midpoint or a
// bar (Bar) growing from the midpoint along the change rate. Headless: type,
// percentage, midpoint, change rate and direction are kept for a renderer.
#include "lm/Node.h"
#include "lm/Sprite.h"

namespace lm {

class ProgressShape : public Node {
public:
    enum class Type { Radial, Bar };

    // Null for a null sprite. The content size is the sprite's.
    static ProgressShape* create(Sprite* sprite);

    void setType(Type t) { m_type = t; }
    Type getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float pct);
    float getPercentage() const { return m_percentage; }
    // Clamped to 0..1 on both axes.
    void setMidpoint(const Vec2& mid);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Bar only: which axes grow (1 grows, 0 stays full).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool r) { m_reverse = r; }
    bool isReverseDirection() const { return m_reverse; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    const char* typeName() const override { return "ProgressShape"; }
    std::string describe() const override;

protected:
    ProgressShape();
    ~ProgressShape() override;

private:
    Sprite* m_sprite = nullptr;
    Type m_type = Type::Radial;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.f, 1.f};
    bool m_reverse = false;
};

}  // namespace lm
