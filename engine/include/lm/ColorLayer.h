#pragma once

#include "lm/Layer.h"

namespace lm {

// A layer filled with one colour; black at alpha 154 is the dialog dimmer.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, float width, float height);
    bool initWithColor(const Color4& color);
    bool initWithColor(const Color4& color, float width, float height);
    Color4 getColor4() const { return Color4(getColor(), getOpacity()); }
    const char* typeName() const override { return "ColorLayer"; }
};

}  // namespace lm
