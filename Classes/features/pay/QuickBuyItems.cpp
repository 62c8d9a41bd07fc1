/*
 * Turns the owner's two parallel arrays, gem prices and gold, into item records and answers the
 * gold page's questions by place. The vector is ordered by gold while places follow the gem price,
 * so lookups search for the place and never use it as a vector position.
 */
#include "features/pay/QuickBuyItems.h"

#include <algorithm>

#include "features/pay/PayPopupOwner.h"

std::vector<_shopinfos> QuickBuyItems::fromOwner(const PayPopupOwner& owner) {
    int32_t gems[kCount] = {};
    int32_t gold[kCount] = {};
    if (!owner.getQuickBuyItems(gems, gold)) return {};
    return build(gems, gold);
}

// Places are ranks counted directly, not taken from the sort. With gem prices 50, 10, 10, 20, 30,
// 40 the places are 5, 0, 1, 2, 3, 4, so each is given once even among equal prices.
std::vector<_shopinfos> QuickBuyItems::build(const int32_t gems[kCount], const int32_t gold[kCount]) {
    std::vector<_shopinfos> items;
    for (int i = 0; i < kCount; ++i) {
        _shopinfos item;
        item.index = i;
        item.gold = gold[i];
        item.gemPrice = gems[i];
        // Cheaper items first; of equal prices the one earlier in the configuration.
        for (int j = 0; j < kCount; ++j)
            if (gems[j] < gems[i] || (j < i && gems[j] == gems[i])) ++item.place;
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(), lesser_callback);
    return items;
}

bool QuickBuyItems::lesser_callback(const _shopinfos& a, const _shopinfos& b) { return a.gold < b.gold; }

int32_t QuickBuyItems::getShopInfoForIndex(const std::vector<_shopinfos>& items, int selector, int place) {
    for (const _shopinfos& item : items)
        if (item.place == place) return selector == 1 ? item.gold : selector == 0 ? item.gemPrice : 0;
    return 0;
}

int QuickBuyItems::indexOfPlace(const std::vector<_shopinfos>& items, int place) {
    for (const _shopinfos& item : items)
        if (item.place == place) return item.index;
    return -1;
}

bool QuickBuyItems::press(PayPopupOwner& owner, const std::vector<_shopinfos>& items, int tag) {
    const int index = indexOfPlace(items, tag - kTagBase);
    if (index < 0) return false;
    owner.sendQuickBuyGold(index);
    return true;
}
