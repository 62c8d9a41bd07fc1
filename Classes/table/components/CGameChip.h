#pragma once

#include <cstdint>

namespace lm {
class Sprite;
}

// The table's chip denominations, smallest first; index i is drawn with the
// frame "chouma<i+1>.png".
class CGameChip {
public:
    static constexpr int kCount = 6;
    CGameChip();
    // With a small blind above 0: small, big, 10 small, 10 big, 100 small, 100 big.
    void setMZGold(int small, int big);
    int getChipGold(int i) const;
    // The index of the highest denomination not above the amount (0 when none is).
    int chipIndexFor(long long amount) const;
    // "chouma%d.png" of that index, anchored in the middle; null without the frame.
    lm::Sprite* getChip(long long amount) const;
    // "chouma<index+1>.png", anchored in the middle; a blank chip of the usual
    // size when the frame is not loaded (never null).
    static lm::Sprite* chipSprite(int index);
    // The x shift of a stacked chip for its draw r (0..5): 5 -> inner,
    // 4 -> outer, 3 -> -outer, 2 -> -inner, otherwise 0.
    static float stackShift(int r, float outer, float inner);
    // The greedy stack of at most maxChips chips, largest denomination first;
    // returns the count and writes each chip's index. Zero denominations are skipped.
    int buildStack(long long amount, int maxChips, int* indices) const;

private:
    int32_t m_gold[kCount];
};
