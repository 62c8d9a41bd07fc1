#pragma once

#include <cstddef>

// The table's sprite sheets and frame-animation files: the login screen loads them all
// once signed in, and the shutdown sequence frees them again.
class GameResources {
public:
    static constexpr size_t kSheetCount = 20;
    static const char* const kSheets[kSheetCount];

    // In load order. Shutdown frees the deal animation (the last) apart, after the sheets.
    static constexpr size_t kAnimationCount = 5;
    static const char* const kAnimations[kAnimationCount];
    static constexpr size_t kDealAnimation = kAnimationCount - 1;
};
