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

    Animation* getAnimation() const { return animation_; }
    // Index (within the animation) of the frame last shown; -1 before the first.
    int getCurrentFrameIndex() const { return current_; }

protected:
    explicit FrameAnimate(Animation* animation);
    ~FrameAnimate() override;

private:
    Animation* animation_;
    Sprite* sprite_ = nullptr;
    ImageFrame* original_ = nullptr;
    int current_ = -1;
};

namespace act {
// Frame animation of a Sprite; null for a null animation.
FrameAnimate* animate(Animation* animation);
}  // namespace act

}  // namespace lm
