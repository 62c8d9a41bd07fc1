#include "lm/ColorLayer.h"

#include "lm/Stage.h"

namespace lm {

ColorLayer* ColorLayer::create(const Color4& color) {
    auto* l = new ColorLayer();
    if (!l->initWithColor(color)) {
        delete l;
        return nullptr;
    }
    return autoreleased(l);
}

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    auto* l = new ColorLayer();
    if (!l->initWithColor(color, width, height)) {
        delete l;
        return nullptr;
    }
    return autoreleased(l);
}

bool ColorLayer::initWithColor(const Color4& color) {
    Size s = Stage::instance().getDisplaySize();
    return initWithColor(color, s.width, s.height);
}

bool ColorLayer::initWithColor(const Color4& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace lm
