#pragma once

// Process-wide animations by name (filled by the XML animation loader).
#include <map>
#include <string>

#include "lm/Animation.h"

namespace lm {

class AnimationLibrary {
public:
    static AnimationLibrary& instance();

    // Retains the animation; replaces one of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;  // null if unknown
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    size_t size() const { return m_animations.size(); }

    AnimationLibrary(const AnimationLibrary&) = delete;
    AnimationLibrary& operator=(const AnimationLibrary&) = delete;

private:
    AnimationLibrary() = default;
    ~AnimationLibrary();

    std::map<std::string, Animation*> m_animations;
};

}  // namespace lm
