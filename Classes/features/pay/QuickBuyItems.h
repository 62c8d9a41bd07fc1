#pragma once

#include <cstdint>
#include <vector>

#include "features/pay/_shopinfos.h"

class PayPopupOwner;

// The six quick-buy items of a game's configuration as the shop's gold page shows them:
// each has its place by gem price, and a press on a place asks for that item's index.
class QuickBuyItems {
public:
    static constexpr int kCount = 6;
    // The menu tags of the gold page: this base plus the place.
    static constexpr int kTagBase = 400;

    // The items of the owner's configuration, sorted by `lesser_callback`; none without one.
    static std::vector<_shopinfos> fromOwner(const PayPopupOwner& owner);
    static std::vector<_shopinfos> build(const int32_t gems[kCount], const int32_t gold[kCount]);
    // True when the first gives less gold (signed 32-bit).
    static bool lesser_callback(const _shopinfos& a, const _shopinfos& b);
    // By place: the gold (selector 1) or the gem price (selector 0); 0 when no item has it.
    static int32_t getShopInfoForIndex(const std::vector<_shopinfos>& items, int selector, int place);
    // The configuration index of the item at the place; -1 when none has it.
    static int indexOfPlace(const std::vector<_shopinfos>& items, int place);
    // A press of a gold-page tag: the owner asks for the item; false (nothing sent) when no
    // item stands there.
    static bool press(PayPopupOwner& owner, const std::vector<_shopinfos>& items, int tag);
};
