#ifndef DRAVO_TABLE_GAMEAMOUNTSPRITE_H
#define DRAVO_TABLE_GAMEAMOUNTSPRITE_H

#include <cstdint>
#include <string>

namespace lm {
class Node;
}

// Amounts of the table drawn as a row: glyph digits from one char map and
// unit sprites for thousands, millions and billions, with a dot and a
// two-digit fraction (1,050 reads 1.05K, 1,500 reads 1.5K).
class GameAmountSprite {
public:
    enum Variant {
        kFollow = 0,      // call labels of the action menu
        kJiaZhu = 1,      // raise panel presets and slider plate
        kPlayerGold = 2,  // seat bets, pots, win amounts
        kMatchBlinds = 3, // tournament blinds
    };
    struct Font {
        const char* charMap;
        float glyphW, glyphH;
        const char* thousands;
        const char* dot;
        const char* millions;
        const char* billions;
    };
    // An amount cut into its whole part, the fraction shown after the dot
    // (empty for none) and the unit ('\0', 'K', 'M' or 'B').
    struct Parts {
        long long whole = 0;
        std::string fraction;
        char unit = '\0';
    };

    GameAmountSprite() = delete;
    static const Font& font(Variant v);
    static Parts split(long long amount);
    // "999", "1K", "1.05K", "2M", "2.14B".
    static std::string text(long long amount);
    // The row node (autoreleased): every part anchored middle left at half the
    // row's height, the row as wide as its parts together.
    static lm::Node* create(long long amount, Variant v);

private:
    static std::string fractionText(long long f);
};

#endif
