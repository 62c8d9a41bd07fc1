/*
 * Maps names to animations for the whole process and holds one retain per entry; lookups return a
 * borrowed pointer, which may dangle once the entry is removed or replaced.
 */
#include "lm/AnimationCache.h"

namespace lm {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

AnimationCache::~AnimationCache() { removeAllAnimations(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation || name.empty()) return;
    // Retaining before the old entry is released keeps an animation alive when it is stored again
    // under its own name.
    animation->retain();
    Animation*& slot = animations_[name];
    if (slot) slot->release();
    slot = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    it->second->release();
    animations_.erase(it);
}

void AnimationCache::removeAllAnimations() {
    for (auto& kv : animations_) kv.second->release();
    animations_.clear();
}

} // namespace lm
