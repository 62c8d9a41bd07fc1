#pragma once

// One named picture: a rectangle of a texture file. Headless: the texture is only
// a file name, kept so a renderer (or a test) can tell what would be drawn.
#include <string>

#include "lm/Geometry.h"
#include "lm/Object.h"

namespace lm {

class ImageFrame : public Object {
public:
    // originalSize {0,0} means the rectangle's size (no trimming).
    static ImageFrame* create(const std::string& textureName, const Rect& rect, bool rotated = false,
                              const Vec2& offset = Vec2{0, 0}, const Size& originalSize = Size{0, 0});

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getTextureName() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    ImageFrame() = default;

    std::string m_name;
    std::string m_texture;
    Rect m_rect{};
    bool m_rotated = false;
    Vec2 m_offset{};
    Size m_originalSize{};
};

}  // namespace lm
