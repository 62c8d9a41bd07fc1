#include "lm/Label.h"

#include <algorithm>

#include "lm/TextLayout.h"

namespace lm {

Label::Label() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                     TextHAlign hAlign, TextVAlign vAlign) {
    auto* l = new Label();
    if (!l->initLabel(text, font, fontSize, dimensions, hAlign, vAlign)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Label::initLabel(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                      TextHAlign hAlign, TextVAlign vAlign) {
    if (!init()) return false;
    text_ = text;
    font_ = font;
    fontSize_ = fontSize > 0 ? fontSize : 12.f;
    dimensions_ = Size{std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size <= 0) return;
    fontSize_ = size;
    layout();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = Size{std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    layout();
}

float Label::getLineHeight() const { return TextLayout::lineHeight(fontSize_); }

void Label::layout() {
    lines_ = TextLayout::wrap(text_, fontSize_, dimensions_.width);
    float width = 0.f;
    for (const std::string& line : lines_) width = std::max(width, TextLayout::lineWidth(line, fontSize_));
    const float height = float(lines_.size()) * getLineHeight();
    setContentSize(
        Size{dimensions_.width > 0 ? dimensions_.width : width, dimensions_.height > 0 ? dimensions_.height : height});
}

std::string Label::describe() const { return Node::describe() + " \"" + text_ + "\""; }

}  // namespace lm
