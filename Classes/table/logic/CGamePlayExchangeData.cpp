/*
 * Keeps buy-in amounts between the room's minimum and what the user's gold allows.
 */
#include "table/logic/CGamePlayExchangeData.h"

bool CGamePlayExchangeData::setRange(int32_t minChips, int32_t maxChips) {
    // A refused range leaves the old range and choice untouched.
    if (minChips < 0 || maxChips < 0 || minChips > maxChips) return false;
    m_min = minChips;
    m_max = maxChips;
    if (m_chosen < m_min) m_chosen = m_min;
    if (m_chosen > m_max) m_chosen = m_max;
    return true;
}

int32_t CGamePlayExchangeData::getCeiling(int64_t gold) const {
    // Never less than the minimum, so the slider's span cannot turn negative; ask isChoosable()
    // whether the gold suffices.
    if (gold < m_min) return m_min;
    return gold < m_max ? static_cast<int32_t>(gold) : m_max;
}

int32_t CGamePlayExchangeData::clamp(int64_t amount, int64_t gold) const {
    const int32_t top = getCeiling(gold);
    if (amount < m_min) return m_min;
    if (amount > top) return top;
    return static_cast<int32_t>(amount);
}

// Doubled in 64 bits, as twice a large minimum would overflow int32_t.
int32_t CGamePlayExchangeData::getDefault(int64_t gold) const { return clamp(2LL * m_min, gold); }
