#include "lm/FrameAnimate.h"

#include <cmath>

#include "lm/Sprite.h"

namespace lm {

FrameAnimate::FrameAnimate(Animation* animation)
    : Interval(animation->getDuration() * float(animation->getLoops())), m_animation(animation) {
    m_animation->retain();
}

FrameAnimate::~FrameAnimate() {
    if (m_original) m_original->release();
    m_animation->release();
}

FrameAnimate* FrameAnimate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new FrameAnimate(animation);
    a->autorelease();
    return a;
}

void FrameAnimate::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    m_current = -1;
    if (m_original) m_original->release();
    m_original = m_sprite ? m_sprite->getSpriteFrame() : nullptr;
    if (m_original) m_original->retain();
}

void FrameAnimate::update(float t) {
    if (!m_target || !m_sprite) return;
    const auto& frames = m_animation->getFrames();
    if (frames.empty()) return;
    const size_t perLoop = frames.size();
    const size_t total = perLoop * m_animation->getLoops();
    double pos = std::floor(double(t) * double(total));
    if (!(pos >= 0)) pos = 0;
    size_t i = size_t(pos);
    if (i >= total) i = total - 1;
    const int idx = int(i % perLoop);
    if (idx == m_current) return;
    m_current = idx;
    m_sprite->setSpriteFrame(frames[size_t(idx)]);
}

void FrameAnimate::stop() {
    if (m_target && m_sprite && m_original && m_animation->getRestoreOriginalFrame())
        m_sprite->setSpriteFrame(m_original);
    m_sprite = nullptr;
    Interval::stop();
}

namespace act {
FrameAnimate* animate(Animation* animation) { return FrameAnimate::create(animation); }
}  // namespace act

}  // namespace lm
