/*
 * Builds autoreleased frames describing a rectangle of a named texture, and returns null for a
 * negative size.
 */
#include "lm/ImageFrame.h"

namespace lm {

ImageFrame* ImageFrame::create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize) {
    if (rect.size.width < 0 || rect.size.height < 0) return nullptr;
    auto* f = new ImageFrame();
    f->m_texture = textureName;
    f->m_rect = rect;
    f->m_rotated = rotated;
    f->m_offset = offset;
    // With neither side above zero the original size counts as not given.
    f->m_originalSize = (originalSize.width > 0 || originalSize.height > 0) ? originalSize : rect.size;
    f->autorelease();
    return f;
}

}  // namespace lm
