#ifndef DRAVO_TABLE_CGAMECHIP_H
#define DRAVO_TABLE_CGAMECHIP_H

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
    // The greedy stack of at most maxChips chips, largest denomination first;
    // returns the count and writes each chip's index. Zero denominations are skipped.
    int buildStack(long long amount, int maxChips, int* indices) const;

private:
    int32_t m_gold[kCount];
};

#endif
