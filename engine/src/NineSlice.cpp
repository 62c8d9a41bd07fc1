/*
 * Image node with cap insets, whose content size may differ from that of its frame. A name is
 * looked up in the frame cache first and otherwise treated as an image file, whose header gives
 * the size of a frame covering the whole picture. The node keeps its own reference to the frame.
 */
#include "lm/NineSlice.h"

#include <algorithm>

#include "lm/FrameCache.h"
#include "lm/ImageFile.h"

namespace lm {

NineSlice::NineSlice() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

NineSlice::~NineSlice() {
    // The frame is still null when createWithFrame() deletes a node whose init() failed.
    if (m_frame) m_frame->release();
}

NineSlice* NineSlice::create(const std::string& name, const Rect& capInsets) {
    ImageFrame* frame = FrameCache::instance().getFrame(name);
    if (!frame) {
        Size size;
        if (!ImageFile::readSize(name, size)) return nullptr;
        // This frame isn't put in the cache, so asking for the same file again reads it again.
        frame = ImageFrame::create(name, Rect{Vec2{0, 0}, size});
    }
    return createWithFrame(frame, capInsets);
}

NineSlice* NineSlice::createWithFrame(ImageFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* n = new NineSlice();
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    frame->retain();
    n->m_frame = frame;
    n->m_capInsets = capInsets;
    n->setContentSize(frame->getOriginalSize());
    n->autorelease();
    return n;
}

void NineSlice::setPreferredSize(const Size& size) {
    setContentSize(Size{std::max(0.f, size.width), std::max(0.f, size.height)});
}

const Size& NineSlice::getOriginalSize() const { return m_frame->getOriginalSize(); }

Rect NineSlice::getCapInsets() const {
    // Without an inset size the middle third is used: a 90 by 30 image gives a rect at (30, 10) of
    // 30 by 10.
    if (m_capInsets.size.width > 0 || m_capInsets.size.height > 0) return m_capInsets;
    const Size& o = getOriginalSize();
    return Rect{Vec2{o.width / 3, o.height / 3}, Size{o.width / 3, o.height / 3}};
}

std::string NineSlice::getFrameName() const { return m_frame->getName(); }

const std::string& NineSlice::getTextureName() const { return m_frame->getTextureName(); }

std::string NineSlice::describe() const {
    std::string d = Node::describe();
    const std::string name = getFrameName();
    // Cached frames were named by put(); one built straight from a file was not, so its texture
    // name is shown.
    d += name.empty() ? " file=" + getTextureName() : " frame=" + name;
    return d;
}

}  // namespace lm
