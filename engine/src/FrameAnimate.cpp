#include "lm/FrameAnimate.h"

#include <cmath>

#include "lm/Sprite.h"

namespace lm {

FrameAnimate::FrameAnimate(Animation* animation)
    : Interval(animation->getDuration() * float(animation->getLoops())), animation_(animation) {
    animation_->retain();
}

FrameAnimate::~FrameAnimate() {
    if (original_) original_->release();
    animation_->release();
}

FrameAnimate* FrameAnimate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new FrameAnimate(animation);
    a->autorelease();
    return a;
}

void FrameAnimate::startWithTarget(Node* target) {
    Interval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    current_ = -1;
    if (original_) original_->release();
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    if (original_) original_->retain();
}

void FrameAnimate::update(float t) {
    if (!target_ || !sprite_) return;
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    const size_t perLoop = frames.size();
    const size_t total = perLoop * animation_->getLoops();
    double pos = std::floor(double(t) * double(total));
    if (!(pos >= 0)) pos = 0;
    size_t i = size_t(pos);
    if (i >= total) i = total - 1;
    const int idx = int(i % perLoop);
    if (idx == current_) return;
    current_ = idx;
    sprite_->setSpriteFrame(frames[size_t(idx)]);
}

void FrameAnimate::stop() {
    if (target_ && sprite_ && original_ && animation_->getRestoreOriginalFrame()) sprite_->setSpriteFrame(original_);
    sprite_ = nullptr;
    Interval::stop();
}

namespace act {
FrameAnimate* animate(Animation* animation) { return FrameAnimate::create(animation); }
}  // namespace act

}  // namespace lm
