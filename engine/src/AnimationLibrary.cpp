#include "lm/AnimationLibrary.h"

namespace lm {

AnimationLibrary& AnimationLibrary::instance() {
    static AnimationLibrary cache;
    return cache;
}

AnimationLibrary::~AnimationLibrary() { removeAllAnimations(); }

void AnimationLibrary::addAnimation(Animation* animation, const std::string& name) {
    if (!animation || name.empty()) return;
    animation->retain();
    Animation*& slot = animations_[name];
    if (slot) slot->release();
    slot = animation;
}

Animation* AnimationLibrary::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationLibrary::removeAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    it->second->release();
    animations_.erase(it);
}

void AnimationLibrary::removeAllAnimations() {
    for (auto& kv : animations_) kv.second->release();
    animations_.clear();
}

}  // namespace lm
