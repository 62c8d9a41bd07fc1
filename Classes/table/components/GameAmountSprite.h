#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lm {
class Node;
}

// The table's amount row: digits from a glyph font and unit pictures for
// thousands, millions and billions, e.g. 1,500 as "1", dot, "5", K.
class GameAmountSprite {
public:
    // One look of the row: the glyph font (digits from "0") and its units.
    struct Font {
        const char* glyphs;
        float glyphWidth, glyphHeight;
        const char* thousands;
        const char* dot;
        const char* millions;
        const char* billions;
        bool whole;  // the whole part alone (no dot, no fraction)
    };
    // Seat stacks, seat bet chips and pots.
    static const Font kPlayerGold;
    // Call labels of the action menu.
    static const Font kFollow;
    // Raise panel presets and slider plate.
    static const Font kJiaZhu;
    // Tournament blinds.
    static const Font kMatchBlinds;

    // One part of the row: digits (text) or a unit picture (frame).
    struct Part {
        bool digits;
        std::string value;
        bool operator==(const Part& o) const { return digits == o.digits && value == o.value; }
    };
    // The parts of an amount, left to right.
    static std::vector<Part> parts(long long amount, const Font& font);

    // The row as a node whose content size is the sum of its parts' widths;
    // parts anchored middle-left at half its height. Below 1,000 the row
    // holds the digits alone, anchored bottom-left at its origin.
    static lm::Node* create(long long amount, const Font& font);
    // Empties the holder and puts the row of the amount at its origin; the
    // holder takes the row's size. Returns the row (null for a null holder).
    static lm::Node* fill(lm::Node* holder, long long amount, const Font& font);
    // The same cut as one text, for totals that may pass 32 bits:
    // "999", "1K", "1.05K", "1.5K", "2M", "1.05B".
    static std::string text(long long amount);
    // The digits of a glyph font as one label, anchored bottom-left.
    static lm::Node* createDigits(const std::string& text, const Font& font);
};
