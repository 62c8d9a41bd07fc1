#pragma once

// System-font text. Headless: the size comes from TextLayout's fixed measure, and
// everything a renderer needs (lines, font, colour, alignment) is kept readable.
#include <string>
#include <vector>

#include "lm/Node.h"

namespace lm {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Label : public Node {
public:
    // dimensions {0,0}: one line per '\n', as wide as the text. A width > 0 wraps
    // inside it; a height > 0 fixes the box height (text may overflow it).
    static Label* create(const std::string& text, const std::string& font, float fontSize,
                         const Size& dimensions = Size{0, 0}, TextHAlign hAlign = TextHAlign::Left,
                         TextVAlign vAlign = TextVAlign::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& font) { m_font = font; }
    const std::string& getFontName() const { return m_font; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    void setDimensions(float width, float height) { setDimensions(Size{width, height}); }
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlign a) { m_hAlign = a; }
    TextHAlign getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(TextVAlign a) { m_vAlign = a; }
    TextVAlign getVerticalAlignment() const { return m_vAlign; }
    void setTextColor(const Color4& c) { m_textColor = c; }
    const Color4& getTextColor() const { return m_textColor; }

    // The text as laid out: one entry per line (wrapped inside the width).
    const std::vector<std::string>& getLines() const { return m_lines; }
    float getLineHeight() const;

    const char* typeName() const override { return "Label"; }
    std::string describe() const override;
    std::string getDisplayedText() const override { return m_text; }

protected:
    Label();
    bool initLabel(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                   TextHAlign hAlign, TextVAlign vAlign);

private:
    void layout();

    std::string m_text;
    std::string m_font;
    float m_fontSize = 12.f;
    Size m_dimensions{};
    TextHAlign m_hAlign = TextHAlign::Left;
    TextVAlign m_vAlign = TextVAlign::Top;
    Color4 m_textColor{255, 255, 255, 255};
    std::vector<std::string> m_lines;
};

}  // namespace lm
