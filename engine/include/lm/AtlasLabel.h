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
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMap_; }
    float getItemWidth() const { return itemWidth_; }
    float getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }
    // Cell index of text[i] in the map, or -1 when the byte lies before startChar.
    int cellIndexAt(size_t i) const;

    const char* typeName() const override { return "AtlasLabel"; }
    std::string describe() const override;
    std::string getDisplayedText() const override { return text_; }

protected:
    AtlasLabel();

private:
    void layout();

    std::string text_;
    std::string charMap_;
    float itemWidth_ = 0.f;
    float itemHeight_ = 0.f;
    char startChar_ = '0';
};

}  // namespace lm
