#pragma once

// A picture node: a sprite frame from the frame cache, or a rectangle of a picture
// file. Headless: it keeps the frame/texture names, rectangle and flips for a
// renderer; its content size is the frame's original size.
#include <string>

#include "lm/ImageFrame.h"
#include "lm/Node.h"

namespace lm {

class Sprite : public Node {
public:
    static Sprite* create();  // empty: no frame, size 0 x 0
    // A picture file found through the search paths; null when it is missing or
    // not a picture (the size comes from its header).
    static Sprite* create(const std::string& file);
    // A rectangle of a picture file; null when the file is missing.
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null when no frame of that name is cached.
    static Sprite* createWithFrameName(const std::string& frameName);
    static Sprite* createWithFrame(ImageFrame* frame);  // null for a null frame

    // Replaces the picture; the content size becomes the frame's original size.
    void setSpriteFrame(ImageFrame* frame);
    // False (and nothing changes) when no frame of that name is cached.
    bool setSpriteFrame(const std::string& frameName);
    ImageFrame* getSpriteFrame() const { return m_frame; }
    // Name of the frame shown ("" for a picture file or an empty sprite).
    std::string getFrameName() const;
    const std::string& getTextureName() const;
    Rect getTextureRect() const;
    // Cuts the shown rectangle (a bar that grows, a clipped track); content size follows.
    void setTextureRect(const Rect& rect);

    void setFlippedX(bool f) { m_flippedX = f; }
    void setFlippedY(bool f) { m_flippedY = f; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    const char* typeName() const override { return "Sprite"; }
    std::string describe() const override;
    // The frame name, or the picture file for a sprite made from a file.
    std::string getDisplayedFrameName() const override;

protected:
    Sprite();
    ~Sprite() override;

private:
    ImageFrame* m_frame = nullptr;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace lm
