/*
 * Text node that wraps its string into lines and sizes itself to fit. layout() runs at creation
 * and again from the setters here, using TextLayout to wrap and measure. A dimension of 0 lets
 * that side follow the text.
 */
#include "lm/Label.h"

#include <algorithm>

#include "lm/TextLayout.h"

namespace lm {

Label::Label() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

Label* Label::create(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                     TextHAlign hAlign, TextVAlign vAlign) {
    auto* l = new Label();
    if (!l->initLabel(text, font, fontSize, dimensions, hAlign, vAlign)) {
        // Plain delete is right here because the label has not been handed to autorelease yet.
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Label::initLabel(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                      TextHAlign hAlign, TextVAlign vAlign) {
    if (!init()) return false;
    m_text = text;
    m_font = font;
    // Creation replaces a size of zero or less with 12, while setFontSize() ignores such a value
    // and keeps the current one.
    m_fontSize = fontSize > 0 ? fontSize : 12.f;
    m_dimensions = Size{std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    // Unchanged text skips the wrapping and measuring.
    if (text == m_text) return;
    m_text = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size <= 0) return;
    m_fontSize = size;
    layout();
}

void Label::setDimensions(const Size& dimensions) {
    m_dimensions = Size{std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    layout();
}

float Label::getLineHeight() const { return TextLayout::lineHeight(m_fontSize); }

void Label::layout() {
    m_lines = TextLayout::wrap(m_text, m_fontSize, m_dimensions.width);
    float width = 0.f;
    for (const std::string& line : m_lines) width = std::max(width, TextLayout::lineWidth(line, m_fontSize));
    const float height = float(m_lines.size()) * getLineHeight();
    // The sides are chosen separately: dimensions of 200 by 0 with three lines give a width of 200
    // and a height of three line heights.
    setContentSize(Size{m_dimensions.width > 0 ? m_dimensions.width : width,
                        m_dimensions.height > 0 ? m_dimensions.height : height});
}

std::string Label::describe() const { return Node::describe() + " \"" + m_text + "\""; }

}  // namespace lm
