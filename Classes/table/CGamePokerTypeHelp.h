#ifndef DRAVO_TABLE_CGAMEPOKERTYPEHELP_H
#define DRAVO_TABLE_CGAMEPOKERTYPEHELP_H

#include <cstdint>

#include "table/PokerFrameSet.h"

// The table's hand-ranking pop-up: ten rows from the royal flush down to the
// high card, each with five small cards and its label. This holds the rows and
// the frames of the small cards; the pop-up node is laid out from them.
class CGamePokerTypeHelp {
public:
    static constexpr int kTag = 120;
    static constexpr int kZOrder = 65;
    static constexpr int kRows = 10;
    static constexpr int kCardsPerRow = 5;
    static constexpr float kWidth = 340, kHeight = 440, kX = 5;
    static constexpr const char* kBackgroundFrame = "com_dialog_bg.png";
    static constexpr float kInsetX = 16, kInsetY = 16, kInsetW = 48, kInsetH = 48;
    static constexpr float kLabelX = 188;

    // Five card bytes per row and five dim flags (1 = not part of the hand),
    // rows ordered from label 10 (high card) to label 1 (royal flush).
    static const uint8_t CardHelpData[kRows * kCardsPerRow];
    static const uint8_t bPokerCover[kRows * kCardsPerRow];

    // Label number k (1..10) of a hand type (1..10): k = 11 - type; 0 outside.
    static int labelOfType(int handType);
    // Row layout for label k: y of the row, x of card i, label frame name.
    static float rowY(int label) { return 450.0f - 42.0f * static_cast<float>(label); }
    static float cardX(int i) { return 15.0f + 33.0f * static_cast<float>(i); }
    static const char* labelFrame(int label);  // "" outside 1..10
    // The row (index into the tables) for label k; -1 outside 1..10.
    static int rowOfLabel(int label);
    // y of the background for the visible height.
    static float backgroundY(float visibleHeight) { return (visibleHeight - kHeight) / 2.0f; }

    // Frames of one small card of the pop-up. Card 0 gives no sprite (empty
    // base); an invalid byte gives the plain face; dimmed adds the overlay.
    static PokerFrameSet getPokerFrames(int card, bool dimmed);
    static constexpr const char* kCardFrame = "game_play_px_pkbg.png";
    static constexpr const char* kDimFrame = "game_play_px_pkbg1.png";
    static constexpr float kRankX = 3, kRankY = 19, kSuitX = 13, kSuitY = 2;
};

#endif
