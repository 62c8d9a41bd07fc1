#pragma once

#include <cstdint>

namespace lm {
class Sprite;
}

// The hall's ten chip values, smallest first, and their pictures: index n
// has the large "wrc_cm_a_<n+1>.png" and the small "wrc_cm_b_<n+1>.png".
class WrcChips {
public:
    static constexpr int kCount = 10;
    WrcChips() = delete;

    // The value at the index (0 outside 0..9).
    static int32_t getChipGold(int index);
    // The ten values, for the greedy cut.
    static const int32_t* values();
    // The index of the largest value not above the amount; 0 below 1000.
    static int indexForGold(long long amount);
    // Indexes above 9 give 9's picture, below 0 give 0's. Anchored in the
    // middle; a blank sprite of the chip's size when the frame is not loaded.
    static lm::Sprite* getBigChipByIndx(int index);
    static lm::Sprite* getSmallChipByIndx(int index);
    static lm::Sprite* getBigChipByGold(long long amount);
    static lm::Sprite* getSmallChipByGold(long long amount);
};
