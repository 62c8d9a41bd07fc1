#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class Sprite;
}
class CGamePlayerManage;

// One seat's bet in the current betting round: a plate with the amount and a
// stack of at most six chips, thrown from the seat and collected into the pot.
class CGamePlayChip : public lm::Node {
public:
    static constexpr int kMaxChips = 6;
    static CGamePlayChip* create();

    virtual CGamePlayerManage* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayerManage* logic) { m_parentLogic = logic; }
    virtual int getPlayerViewID() const { return m_viewId; }
    virtual void setPlayerViewID(int view) { m_viewId = view; }

    bool init() override;
    // Re-anchors the plate and the chip column at the view's bet anchor.
    void changeViewID(int view);
    void setDisplay(bool show);
    bool isDisplayed() const;
    void setChipNumTxt(int32_t amount);
    // Stores the bet; with redraw the amount text and the resting stack are redrawn.
    void setGold(int32_t gold, bool redraw = false);
    int32_t getGold() const { return m_gold; }
    // Nothing for 0 or below; else the stack of that amount with its plate.
    void addChip(int32_t gold);
    void clearXZChip();
    void clearThrowChip();
    void clear();
    // The bet animation from the seat to the plate; its arrival redraws the
    // stored bet and, for the round's last bettor, resumes the phase queue.
    void throwChip(int32_t amount);
    // Throws the stored bet.
    void throwChip() { throwChip(m_gold); }
    void throwChipArrive();
    // The resting chips fly to a point (world space) and fade.
    void collectToBianChi(const lm::Vec2& worldPoint);

    int getStackCount() const { return m_stackCount; }
    int getThrowCount() const;
    lm::Sprite* getStackChip(int i) const { return i >= 0 && i < kMaxChips ? m_stack[i] : nullptr; }
    lm::Sprite* getThrowChip(int i) const { return i >= 0 && i < kMaxChips ? m_throw[i] : nullptr; }
    lm::Sprite* getPlate() const { return m_plate; }
    lm::Sprite* getAmountHolder() const { return m_holder; }
    const lm::Vec2& getChipPosition() const { return m_chipPos; }
    bool isPlateRight() const { return m_plateRight; }
    // Duration of throw chip i when n chips fly.
    static float throwDuration(int i, int n) { return 0.4f + i * (n < 4 ? 0.1f : 0.06f); }
    static float collectDuration(int i, int n) { return 0.5f + i * (n < 4 ? 0.08f : 0.06f); }
    const char* typeName() const override { return "CGamePlayChip"; }

protected:
    CGamePlayChip() = default;

private:
    CGamePlayerManage* m_parentLogic = nullptr;
    lm::Sprite* m_plate = nullptr;
    lm::Sprite* m_stack[kMaxChips] = {};
    lm::Sprite* m_throw[kMaxChips] = {};
    lm::Sprite* m_holder = nullptr;
    int m_viewId = -1;
    int m_stackCount = 0;
    lm::Vec2 m_chipPos;
    lm::Size m_plateSize;
    lm::Size m_chipSize;
    bool m_plateRight = true;
    int32_t m_gold = 0;
};
