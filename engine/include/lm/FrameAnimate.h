#pragma once

// Plays an Animation on a Sprite: shows each frame in turn over the animation's
// duration times its loops. On any other node it only waits out its time.
#include "lm/Animation.h"
#include "lm/Interval.h"

namespace lm {

class Sprite;

class FrameAnimate : public Interval {
public:
    static FrameAnimate* create(Animation* animation);  // null for a null animation

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Animation* getAnimation() const { return m_animation; }
    // Index (within the animation) of the frame last shown; -1 before the first.
    int getCurrentFrameIndex() const { return m_current; }

protected:
    explicit FrameAnimate(Animation* animation);
    ~FrameAnimate() override;

private:
    Animation* m_animation;
    Sprite* m_sprite = nullptr;
    ImageFrame* m_original = nullptr;
    int m_current = -1;
};

namespace act {
// Frame animation of a Sprite; null for a null animation.
FrameAnimate* animate(Animation* animation);
}  // namespace act

}  // namespace lm
