#pragma once

#include <cstdint>

#include "lm/Sprite.h"

class CGamePlayChiziManage;

// One pot: a plate with its amount and a stack of at most eight chips, split
// between its winners at the end of a hand.
class CGamePlayChizi : public lm::Sprite {
public:
    static constexpr int kMaxChips = 8;
    enum { kTagChip = 10, kTagHolder = 50 };
    static CGamePlayChizi* create();

    virtual CGamePlayChiziManage* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayChiziManage* logic) { m_parentLogic = logic; }

    bool init() override;
    void setGold(int32_t amount);
    int32_t getGold() const { return m_gold; }
    void setChipSprite(int32_t amount);
    lm::Vec2 getChipPoint() const;
    lm::Vec2 getChipPoint(int k) const;
    void display(int32_t amount, const lm::Vec2& point);
    void displayEnd();
    void setAllOpacity(uint8_t v);
    void moveTo(const lm::Vec2& point, float seconds);
    // Winners of this pot; each takes gold / n.
    void setPlayersCatchChip(int n);
    // Sends one winner's share of chips to the seat of the view.
    void catchToPlayer(int view);
    void clearCatchChip();
    void clear();

    int getChipCount() const { return m_chipCount; }
    int getWinnerCount() const { return m_winners; }
    int getCatchCount() const { return m_catchCount; }
    int32_t getShare() const { return m_share; }
    lm::Sprite* getCatchChip(int i) const { return i >= 0 && i < kMaxChips ? m_catch[i] : nullptr; }
    const lm::Size& getPlateSize() const { return m_plateSize; }
    const char* typeName() const override { return "CGamePlayChizi"; }

protected:
    CGamePlayChizi() = default;
    ~CGamePlayChizi() override;

private:
    void removeStack();

    CGamePlayChiziManage* m_parentLogic = nullptr;
    lm::Sprite* m_catch[kMaxChips] = {};
    lm::Size m_plateSize;
    lm::Size m_chipSize;
    lm::Vec2 m_target;
    int32_t m_gold = 0;
    int m_chipCount = 0;
    int m_winners = 0;
    int m_catchCount = 0;
    int32_t m_share = 0;
};
