/*
 * Holds six chip denominations and maps amounts to chip indices, sprites and stacks. They start as
 * powers of ten until setMZGold() derives them from the blinds, and later lookups use the new set.
 */
#include "table/components/CGameChip.h"

#include <cstdio>
#include <string>

#include "lm/Sprite.h"
#include "utils/GreedyChips.h"
#include "utils/MyGuiUtils.h"

CGameChip::CGameChip() : m_gold{1, 10, 100, 1000, 10000, 100000} {}

void CGameChip::setMZGold(int small, int big) {
    // Without a positive small blind the previous denominations stay in force.
    if (small <= 0) return;
    m_gold[0] = small;
    m_gold[1] = big;
    // Blinds of 5 and 10 give 5, 10, 50, 100, 500 and 1000.
    m_gold[2] = 10 * small;
    m_gold[3] = 10 * big;
    m_gold[4] = 100 * small;
    m_gold[5] = 100 * big;
}

int CGameChip::getChipGold(int i) const { return i >= 0 && i < kCount ? m_gold[i] : 0; }

int CGameChip::chipIndexFor(long long amount) const {
    int best = 0;
    // Keeps the last match, so the result is the highest fit only while denominations ascend. With
    // the starting set, 2500 gives index 3.
    for (int i = 0; i < kCount; ++i)
        if (m_gold[i] > 0 && m_gold[i] <= amount) best = i;
    return best;
}

lm::Sprite* CGameChip::getChip(long long amount) const {
    char name[24];
    // Frame numbers start at 1, so index 3 draws "chouma4.png".
    std::snprintf(name, sizeof name, "chouma%d.png", chipIndexFor(amount) + 1);
    lm::Sprite* s = lm::Sprite::createWithFrameName(name);
    if (s) s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    return s;
}

lm::Sprite* CGameChip::chipSprite(int index) {
    lm::Sprite* s = lm::Sprite::createWithFrameName("chouma" + std::to_string(index + 1) + ".png");
    if (!s) s = MyGuiUtils::spriteOr("chouma1.png", lm::Size(30, 30));
    s->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    return s;
}

float CGameChip::stackShift(int r, float outer, float inner) {
    switch (r) {
        case 5:
            return inner;
        case 4:
            return outer;
        case 3:
            return -outer;
        case 2:
            return -inner;
        default:
            return 0;
    }
}

int CGameChip::buildStack(long long amount, int maxChips, int* indices) const {
    return GreedyChips::build(amount, m_gold, kCount, maxChips, indices);
}
