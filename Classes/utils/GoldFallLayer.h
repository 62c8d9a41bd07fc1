#pragma once

#include <cstdint>

// The gold-rain overlay of the running scene (tag 1054, z-order 1000) with the amount;
// it removes itself after 2 s or on a touch.
class GoldFallLayer {
public:
    static constexpr int kTag = 1054;
    static constexpr int kAmountTag = 1;
    static constexpr float kShowTime = 2.0f;
    static constexpr int kCoins = 12;

    static GoldFallLayer* getInstance();
    bool display(int64_t gold);
    void dismiss();
    bool isShown() const;
};
