#pragma once

// A sequence of sprite frames shown one after the other, each for delayPerUnit
// seconds, repeated `loops` times. Played on a Sprite by act::animate.
#include <initializer_list>
#include <string>
#include <vector>

#include "lm/ImageFrame.h"
#include "lm/Object.h"

namespace lm {

class Animation : public Object {
public:
    static Animation* create();
    // Null entries are skipped.
    static Animation* create(const std::vector<ImageFrame*>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(ImageFrame* frame);
    // False (nothing added) when the frame cache has no frame of that name.
    bool addSpriteFrameWithName(const std::string& name);
    const std::vector<ImageFrame*>& getFrames() const { return frames_; }
    size_t getFrameCount() const { return frames_.size(); }

    void setDelayPerUnit(float d) { delay_ = d > 0 ? d : 0; }
    float getDelayPerUnit() const { return delay_; }
    // 0 is taken as 1.
    void setLoops(unsigned loops) { loops_ = loops ? loops : 1; }
    unsigned getLoops() const { return loops_; }
    // When true, the sprite gets its frame from before the animation back at the end.
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool getRestoreOriginalFrame() const { return restore_; }

    // One pass over the frames, in seconds.
    float getDuration() const { return delay_ * float(frames_.size()); }

protected:
    Animation() = default;
    ~Animation() override;

private:
    std::vector<ImageFrame*> frames_;
    float delay_ = 0.f;
    unsigned loops_ = 1;
    bool restore_ = false;
};

}  // namespace lm
