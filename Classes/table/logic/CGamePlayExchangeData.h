#pragma once

#include <cstdint>

// The buy-in choice: the range of chips the room lets a player bring to the
// table, the amount chosen and the automatic top-up switch. Every amount is
// kept inside the range; a range the user's gold cannot reach has nothing to
// choose (isChoosable false).
class CGamePlayExchangeData {
public:
    // A range with min above max, or negative ends, is refused (false).
    bool setRange(int32_t minChips, int32_t maxChips);
    int32_t getMin() const { return m_min; }
    int32_t getMax() const { return m_max; }
    // The most the user can bring: the range's top or the gold, whichever is less.
    int32_t getCeiling(int64_t gold) const;
    // Twice the minimum, inside what the gold allows.
    int32_t getDefault(int64_t gold) const;
    bool isChoosable(int64_t gold) const { return m_max > 0 && gold >= m_min; }
    // Clamps to [min, ceiling].
    int32_t clamp(int64_t amount, int64_t gold) const;
    void setChosen(int32_t v) { m_chosen = v; }
    int32_t getChosen() const { return m_chosen; }
    void setAutoTopUp(bool on) { m_autoTopUp = on; }
    bool getAutoTopUp() const { return m_autoTopUp; }

private:
    int32_t m_min = 0;
    int32_t m_max = 0;
    int32_t m_chosen = 0;
    bool m_autoTopUp = false;
};
