#include "lm/ProgressShape.h"

#include <algorithm>
#include <cstdio>

namespace lm {

namespace {
float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }
}  // namespace

ProgressShape::ProgressShape() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

ProgressShape::~ProgressShape() {
    if (sprite_) sprite_->release();
}

ProgressShape* ProgressShape::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* p = new ProgressShape();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->setSprite(sprite);
    p->autorelease();
    return p;
}

void ProgressShape::setPercentage(float pct) {
    if (!(pct >= 0.f)) pct = 0.f;  // also catches NaN
    percentage_ = std::min(100.f, pct);
}

void ProgressShape::setMidpoint(const Vec2& mid) { midpoint_ = Vec2{clamp01(mid.x), clamp01(mid.y)}; }

void ProgressShape::setBarChangeRate(const Vec2& rate) { barChangeRate_ = Vec2{clamp01(rate.x), clamp01(rate.y)}; }

void ProgressShape::setSprite(Sprite* sprite) {
    if (!sprite || sprite == sprite_) return;
    sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_->getContentSize());
}

std::string ProgressShape::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %s %.1f%%", type_ == Type::Radial ? "radial" : "bar", percentage_);
    return Node::describe() + buf + (sprite_ ? " " + sprite_->describe() : std::string());
}

}  // namespace lm
