/*
 * Holds the state of a progress display: a retained sprite, a percentage kept within 0 to 100, and
 * a midpoint and bar change rate kept within 0 to 1 on each axis.
 */
#include "lm/ProgressShape.h"

#include <algorithm>
#include <cstdio>

namespace lm {

namespace {
// The argument order matters: std::max(0.f, v) returns its first argument when v is NaN, so NaN
// becomes 0.
float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }
}  // namespace

ProgressShape::ProgressShape() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

ProgressShape::~ProgressShape() {
    if (m_sprite) m_sprite->release();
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
    m_percentage = std::min(100.f, pct);
}

void ProgressShape::setMidpoint(const Vec2& mid) { m_midpoint = Vec2{clamp01(mid.x), clamp01(mid.y)}; }

void ProgressShape::setBarChangeRate(const Vec2& rate) { m_barChangeRate = Vec2{clamp01(rate.x), clamp01(rate.y)}; }

// Null is ignored, so a sprite can be replaced but not cleared. The new one is retained before the
// old one is released, in case the old one held its last reference.
void ProgressShape::setSprite(Sprite* sprite) {
    if (!sprite || sprite == m_sprite) return;
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(m_sprite->getContentSize());
}

std::string ProgressShape::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %s %.1f%%", m_type == Type::Radial ? "radial" : "bar", m_percentage);
    return Node::describe() + buf + (m_sprite ? " " + m_sprite->describe() : std::string());
}

}  // namespace lm
