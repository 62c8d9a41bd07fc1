#pragma once

// Text drawn from a character map: a picture of equal cells, the first standing for
// startChar and each next one for the next byte value. Headless: the size is the
// number of characters times the cell size; the map file is only named.
#include <string>

#include "lm/Node.h"

namespace lm {

class AtlasLabel : public Node {
public:
    static AtlasLabel* create(const std::string& text, const std::string& charMapFile, float itemWidth,
                              float itemHeight, char startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getCharMapFile() const { return m_charMap; }
    float getItemWidth() const { return m_itemWidth; }
    float getItemHeight() const { return m_itemHeight; }
    char getStartChar() const { return m_startChar; }
    // Cell index of text[i] in the map, or -1 when the byte lies before startChar.
    int cellIndexAt(size_t i) const;

    const char* typeName() const override { return "AtlasLabel"; }
    std::string describe() const override;
    std::string getDisplayedText() const override { return m_text; }

protected:
    AtlasLabel();

private:
    void layout();

    std::string m_text;
    std::string m_charMap;
    float m_itemWidth = 0.f;
    float m_itemHeight = 0.f;
    char m_startChar = '0';
};

}  // namespace lm
