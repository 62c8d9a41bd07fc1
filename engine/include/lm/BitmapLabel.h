#pragma once

// Text in a bitmap font (".fnt" text format). Headless: only the font's metrics are
// read (line height and advance per character) to size the label; a missing or
// unreadable font falls back to 10 points per character on 20-point lines.
#include <string>

#include "lm/Node.h"

namespace lm {

class BitmapLabel : public Node {
public:
    static BitmapLabel* create(const std::string& text, const std::string& fntFile);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontFile() const { return m_fntFile; }
    // False when the font could not be read and the fallback measure is used.
    bool hasFontMetrics() const { return m_hasMetrics; }

    const char* typeName() const override { return "BitmapLabel"; }
    std::string describe() const override;
    std::string getDisplayedText() const override { return m_text; }

protected:
    BitmapLabel();

private:
    void layout();

    std::string m_text;
    std::string m_fntFile;
    bool m_hasMetrics = false;
};

}  // namespace lm
