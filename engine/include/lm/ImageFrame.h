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

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getTextureName() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    ImageFrame() = default;

    std::string name_;
    std::string texture_;
    Rect rect_{};
    bool rotated_ = false;
    Vec2 offset_{};
    Size originalSize_{};
};

}  // namespace lm
