/*
 * Builds one catalogue entry and counts its non-zero unit costs as the allowance: costs 2, 4, 0
 * give 2, null cards give 0.
 */
#include "features/props/GameDJInfo.h"

GameDJInfo* GameDJInfo::create(int32_t id, int32_t enabled, int32_t bc, int32_t price, const int32_t cards[kUses]) {
    auto* info = new GameDJInfo();
    info->m_id = id;
    info->m_enabled = enabled;
    info->m_bc = bc;
    info->m_price = price;
    for (int i = 0; i < kUses; ++i) {
        info->m_cards[i] = cards ? cards[i] : 0;
        if (info->m_cards[i] != 0) ++info->m_allowance;
    }
    info->autorelease();
    return info;
}
