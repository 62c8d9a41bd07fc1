#include "lm/Animation.h"

#include "lm/FrameCache.h"

namespace lm {

Animation::~Animation() {
    for (SpriteFrame* f : frames_) f->release();
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* f = FrameCache::instance().getFrame(name);
    if (!f) return false;
    addSpriteFrame(f);
    return true;
}

} // namespace lm
