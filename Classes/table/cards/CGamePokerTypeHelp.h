#pragma once

#include <cstdint>
#include <functional>

#include "lm/Layer.h"
#include "table/cards/PokerFrameSet.h"

namespace lm {
class Sprite;
class Touch;
}  // namespace lm

// The table's hand-ranking pop-up: ten rows from the royal flush down to the
// high card, each with five small cards and its label. A touch outside it
// closes it; it swallows every touch while shown.
class CGamePokerTypeHelp : public lm::Layer {
public:
    static CGamePokerTypeHelp* create();
    bool init() override;

    // The table layer that opened it.
    virtual lm::Node* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(lm::Node* layer) { m_parentLayer = layer; }
    // Told the tag when the pop-up closes, so the table layer forgets it in
    // its stack of open pop-ups.
    void setCloseHandler(std::function<void(int tag)> handler) { m_onClose = std::move(handler); }
    // Forgets the pop-up in the table layer and removes it with clean-up.
    void close();

    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);

    // One small card of the pop-up; null for card 0 or a missing frame.
    static lm::Sprite* getPoker(int card, bool dimmed);
    const char* typeName() const override { return "CGamePokerTypeHelp"; }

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
    static constexpr int kBackgroundZ = 1;
    static constexpr int kRowZ = 3;

protected:
    CGamePokerTypeHelp() = default;

private:
    lm::Node* m_parentLayer = nullptr;
    std::function<void(int)> m_onClose;
};
