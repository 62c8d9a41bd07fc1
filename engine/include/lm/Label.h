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
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font) { font_ = font; }
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    void setDimensions(float width, float height) { setDimensions(Size{width, height}); }
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlign a) { hAlign_ = a; }
    TextHAlign getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlign a) { vAlign_ = a; }
    TextVAlign getVerticalAlignment() const { return vAlign_; }
    void setTextColor(const Color4& c) { textColor_ = c; }
    const Color4& getTextColor() const { return textColor_; }

    // The text as laid out: one entry per line (wrapped inside the width).
    const std::vector<std::string>& getLines() const { return lines_; }
    float getLineHeight() const;

    const char* typeName() const override { return "Label"; }
    std::string describe() const override;
    std::string getDisplayedText() const override { return text_; }

protected:
    Label();
    bool initLabel(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                   TextHAlign hAlign, TextVAlign vAlign);

private:
    void layout();

    std::string text_;
    std::string font_;
    float fontSize_ = 12.f;
    Size dimensions_{};
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    Color4 textColor_{255, 255, 255, 255};
    std::vector<std::string> lines_;
};

}  // namespace lm
