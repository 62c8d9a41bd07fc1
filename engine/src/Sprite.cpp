/*
 * Shows one ImageFrame as a node, and takes its texture name, rectangle and content size from that
 * frame. The create functions end in createWithFrame, which passes the frame to setSpriteFrame,
 * the one place where m_frame changes and its reference is kept in balance. Without a frame the
 * getters return empty values.
 */
#include "lm/Sprite.h"

#include "lm/FrameCache.h"
#include "lm/ImageFile.h"

namespace lm {

namespace {
// getTextureName returns a reference, so the empty result needs an object that outlives the call.
const std::string kNoTexture;
}

Sprite::Sprite() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

Sprite::~Sprite() {
    if (m_frame) m_frame->release();
}

Sprite* Sprite::create() {
    auto* s = new Sprite();
    // A failed init is answered with a plain delete, because the sprite is not yet in the release
    // pool.
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Sprite* Sprite::create(const std::string& file) {
    Size size;
    if (!ImageFile::readSize(file, size)) return nullptr;
    return createWithFrame(ImageFrame::create(file, Rect{Vec2{0, 0}, size}));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Size size;
    // The size serves here only as proof that the image can be read; the frame takes the caller's
    // rectangle.
    if (!ImageFile::readSize(file, size)) return nullptr;
    return createWithFrame(ImageFrame::create(file, rect));
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
    return createWithFrame(FrameCache::instance().getFrame(frameName));
}

Sprite* Sprite::createWithFrame(ImageFrame* frame) {
    if (!frame) return nullptr;
    Sprite* s = create();
    if (s) s->setSpriteFrame(frame);
    return s;
}

void Sprite::setSpriteFrame(ImageFrame* frame) {
    if (frame == m_frame) return;
    // The new frame gains its reference before the old one loses its own, so m_frame is not left
    // on an unowned frame.
    if (frame) frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    setContentSize(m_frame ? m_frame->getOriginalSize() : Size{0, 0});
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    ImageFrame* f = FrameCache::instance().getFrame(frameName);
    // An unknown name leaves the present picture in place.
    if (!f) return false;
    setSpriteFrame(f);
    return true;
}

std::string Sprite::getFrameName() const { return m_frame ? m_frame->getName() : std::string(); }

const std::string& Sprite::getTextureName() const { return m_frame ? m_frame->getTextureName() : kNoTexture; }

Rect Sprite::getTextureRect() const { return m_frame ? m_frame->getRect() : Rect{}; }

void Sprite::setTextureRect(const Rect& rect) {
    // A copy is needed: the getter's reference may point into the current frame, which
    // setSpriteFrame releases below.
    const std::string texture = getTextureName();
    ImageFrame* f = ImageFrame::create(texture, rect, m_frame ? m_frame->isRotated() : false);
    if (!f) return;
    // Carries the old name over, so getFrameName answers the same after the rectangle has changed.
    f->setName(getFrameName());
    setSpriteFrame(f);
}

std::string Sprite::getDisplayedFrameName() const {
    const std::string name = getFrameName();
    return name.empty() ? getTextureName() : name;
}

std::string Sprite::describe() const {
    std::string d = Node::describe();
    const std::string name = getFrameName();
    if (!name.empty())
        d += " frame=" + name;
    else if (!getTextureName().empty())
        d += " file=" + getTextureName();
    return d;
}

}  // namespace lm
