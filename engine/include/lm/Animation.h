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
    const std::vector<ImageFrame*>& getFrames() const { return m_frames; }
    size_t getFrameCount() const { return m_frames.size(); }

    void setDelayPerUnit(float d) { m_delay = d > 0 ? d : 0; }
    float getDelayPerUnit() const { return m_delay; }
    // 0 is taken as 1.
    void setLoops(unsigned loops) { m_loops = loops ? loops : 1; }
    unsigned getLoops() const { return m_loops; }
    // When true, the sprite gets its frame from before the animation back at the end.
    void setRestoreOriginalFrame(bool r) { m_restore = r; }
    bool getRestoreOriginalFrame() const { return m_restore; }

    // One pass over the frames, in seconds.
    float getDuration() const { return m_delay * float(m_frames.size()); }

protected:
    Animation() = default;
    ~Animation() override;

private:
    std::vector<ImageFrame*> m_frames;
    float m_delay = 0.f;
    unsigned m_loops = 1;
    bool m_restore = false;
};

}  // namespace lm
