/*
 * Keeps an ordered list of image frames with a delay and a loop count, holding one retain per
 * listed frame until the destructor releases it.
 */
#include "lm/Animation.h"

#include "lm/FrameCache.h"

namespace lm {

Animation::~Animation() {
    for (ImageFrame* f : m_frames) f->release();
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

// Null frames are skipped, so the result may hold fewer frames than the vector.
Animation* Animation::create(const std::vector<ImageFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (ImageFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(ImageFrame* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& name) {
    ImageFrame* f = FrameCache::instance().getFrame(name);
    if (!f) return false;
    addSpriteFrame(f);
    return true;
}

}  // namespace lm
