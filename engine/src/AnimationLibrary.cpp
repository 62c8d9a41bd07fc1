/*
 * Serves as a process-wide registry of animations by name, with a reference of its own for each
 * entry; callers who keep a result beyond its removal must retain it themselves.
 */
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
    // A new name gets a null slot here, so the release below happens only when an animation is
    // replaced.
    Animation*& slot = m_animations[name];
    if (slot) slot->release();
    slot = animation;
}

Animation* AnimationLibrary::getAnimation(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second;
}

void AnimationLibrary::removeAnimation(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    it->second->release();
    m_animations.erase(it);
}

void AnimationLibrary::removeAllAnimations() {
    for (auto& kv : m_animations) kv.second->release();
    m_animations.clear();
}

}  // namespace lm
