#pragma once

// A picture stretched by nine slices: the corners keep their size, the edges and
// the centre stretch. capInsets is the centre rectangle in the picture's own
// coordinates; a zero rectangle means the middle third each way.
#include <string>

#include "lm/ImageFrame.h"
#include "lm/Node.h"

namespace lm {

class NineSlice : public Node {
public:
    // `name` is a cached frame name, else a picture file; null when neither exists.
    static NineSlice* create(const std::string& name, const Rect& capInsets = Rect{});
    static NineSlice* createWithFrame(ImageFrame* frame, const Rect& capInsets = Rect{});

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return getContentSize(); }
    const Size& getOriginalSize() const;
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    // The centre rectangle actually used (defaults resolved).
    Rect getCapInsets() const;

    ImageFrame* getSpriteFrame() const { return m_frame; }
    std::string getFrameName() const;
    const std::string& getTextureName() const;

    const char* typeName() const override { return "NineSlice"; }
    std::string describe() const override;
    std::string getDisplayedFrameName() const override { return getFrameName(); }

protected:
    NineSlice();
    ~NineSlice() override;

private:
    ImageFrame* m_frame = nullptr;
    Rect m_capInsets{};
};

}  // namespace lm
