#pragma once

#include "hall/logic/WrcConst.h"
#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcChipStack;
class WrcGameLayer;
struct MSG_WC_UserXZResult;
struct MSG_WRJH_TSXZDataMsg;

// The seven areas' stacks in their fixed layout: flies a bet chip from the
// chip buttons to its area, takes the server's totals (402) and my
// confirmation (421), and clears them round by round. Child tag 20.
class WrcChipStackManager : public lm::Node {
public:
    enum { kTagStackBase = 10, kTagFlights = 20 };
    static constexpr int kVoiceAfterSteps = 20;

    static WrcChipStackManager* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }
    int getPushChipStepTime() const { return m_pushChipStepTime; }
    void setPushChipStepTime(int v) { m_pushChipStepTime = v; }

    void myXZChipRun(int chipIndex, int area);
    void myXZChipRunEnd(lm::Node* chip);
    void clearMyXZChipRun();
    void refreashXZChip();
    void myXZCancle();
    void clearMyXZGold();
    void clearNoWinStack();
    // The heaps rebuilt at once from the round start's or end's totals.
    void gameStart();
    void gameEnd();
    void totalXZPush(const MSG_WRJH_TSXZDataMsg& r);
    void myXZConfirmResult(const MSG_WC_UserXZResult& r);
    void resetStackStepTime();
    void addPushChipStepTime() { ++m_pushChipStepTime; }
    void clear();

    lm::Vec2 getMyGoldPoint(int area) const;
    WrcChipStack* getStack(int area) const;
    lm::Node* getFlights() const { return getChildByTag(kTagFlights); }
    const char* typeName() const override { return "WrcChipStackManager"; }

protected:
    WrcChipStackManager() = default;

private:
    void setTotals(const int32_t* totals, bool stepped);

    WrcGameLayer* m_parentLayer = nullptr;
    int m_pushChipStepTime = 0;
    lm::Vec2 m_centre;
    lm::Rect m_rects[kWrcAreaCount * 2];
    WrcChipStack* m_stacks[kWrcAreaCount] = {};
    lm::Vec2 m_pilePoints[kWrcAreaCount];
    lm::Vec2 m_totalPoints[kWrcAreaCount];
    lm::Vec2 m_myGoldPoints[kWrcAreaCount];
};
