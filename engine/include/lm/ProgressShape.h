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

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float pct);
    float getPercentage() const { return percentage_; }
    // Clamped to 0..1 on both axes.
    void setMidpoint(const Vec2& mid);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: which axes grow (1 grows, 0 stays full).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    const char* typeName() const override { return "ProgressShape"; }
    std::string describe() const override;

protected:
    ProgressShape();
    ~ProgressShape() override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
};

}  // namespace lm
