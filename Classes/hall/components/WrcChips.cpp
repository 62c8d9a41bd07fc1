/*
 * Links chip index, value and picture for the hall's chips. Lookups by amount first find an index
 * through the value table and then share the path of the lookups by index, so a change to the
 * table changes both.
 */
#include "hall/components/WrcChips.h"

#include <string>

#include "lm/Sprite.h"
#include "utils/MyGuiUtils.h"

namespace {

const int32_t kValues[WrcChips::kCount] = {1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};

int clampIndex(int index) { return index < 0 ? 0 : (index >= WrcChips::kCount ? WrcChips::kCount - 1 : index); }

// File numbers start at 1 and the index is clamped first, so index 12 becomes 9 and loads the
// picture ending in _10.
lm::Sprite* chip(const char* kind, int index, const lm::Size& size) {
    lm::Sprite* s = MyGuiUtils::spriteOr(
        std::string("wrc_cm_") + kind + "_" + std::to_string(clampIndex(index) + 1) + ".png", size);
    if (s) s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    return s;
}

}  // namespace

int32_t WrcChips::getChipGold(int index) { return index >= 0 && index < kCount ? kValues[index] : 0; }

const int32_t* WrcChips::values() { return kValues; }

int WrcChips::indexForGold(long long amount) {
    int best = 0;
    for (int i = 0; i < kCount; ++i)
        if (kValues[i] <= amount) best = i;
    return best;
}

lm::Sprite* WrcChips::getBigChipByIndx(int index) { return chip("a", index, lm::Size(70, 70)); }

lm::Sprite* WrcChips::getSmallChipByIndx(int index) { return chip("b", index, lm::Size(30, 30)); }

lm::Sprite* WrcChips::getBigChipByGold(long long amount) { return getBigChipByIndx(indexForGold(amount)); }

lm::Sprite* WrcChips::getSmallChipByGold(long long amount) { return getSmallChipByIndx(indexForGold(amount)); }
