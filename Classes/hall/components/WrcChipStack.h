#pragma once

#include <cstdint>
#include <vector>

#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcChipStackManager;
namespace lm {
class Sprite;
}

// One betting area's money on the board: a heap of small chips scattered in
// the area (the other users' bets, dropped in paced steps), the bubble with
// the area's total, the user's unconfirmed pile and the confirmed gold box.
// Amounts are kept in 64 bits: the server's totals are 32-bit, and their
// differences are not.
class WrcChipStack : public lm::Node {
public:
    enum { kTagTotal = 50, kTagMyGold = 55, kTagPile = 100 };
    // The most chips one amount is cut into, and the most the heap holds:
    // 2^31 - 1 alone would be over 2,000 chips.
    static constexpr int kMaxBatchChips = 40;
    static constexpr int kMaxHeapChips = 200;
    static constexpr int kMaxPileChips = 30;
    static constexpr float kBoxNineSliceWidth = 69;

    static WrcChipStack* create();
    bool init() override;
    WrcChipStackManager* getParentLogic() const { return m_parentLogic; }
    void setParentLogic(WrcChipStackManager* m) { m_parentLogic = m; }
    int getStackIndx() const { return m_stackIndx; }
    void setStackIndx(int i) { m_stackIndx = i; }

    void setStackInfo(int index, const lm::Rect& first, const lm::Rect& second, const lm::Vec2& totalPoint,
                      const lm::Vec2& myGoldPoint, const lm::Vec2& pilePoint);
    // The area's total of all users; the rise beyond my confirmed amount
    // becomes chips, paced when stepped.
    void setTotalXZ(int64_t total, bool stepped);
    void setMyXZConfirm(int64_t total, int64_t myConfirmed);
    void refreashMyXZChip(int64_t amount);
    void myXZChipCancle();
    void clearMyXZGold();
    void clear();
    void resetStepRandTime();

    // The user's amount text, and the confirmed box of it (unplaced).
    static lm::Node* getMyGoldNumTxt(int64_t amount);
    static lm::Node* getTotalNumTxt(int64_t amount);
    static lm::Node* buildGoldBox(int64_t amount);
    static std::vector<int> chipsFor(int64_t amount, int maxChips);

    int64_t getShownTotal() const { return m_shownTotal; }
    int64_t getLastOthers() const { return m_lastOthers; }
    int64_t getPending() const { return m_pending; }
    int64_t getMyUnconfirmed() const { return m_myUnconfirmed; }
    int64_t getMyConfirmed() const { return m_myConfirmed; }
    float getFirstDelay() const { return m_firstDelay; }
    float getStepTime() const { return m_stepTime; }
    int getDropsDone() const { return m_dropsDone; }
    int getDropsPerStep() const { return m_dropsPerStep; }
    const std::vector<int>& getQueue() const { return m_queue; }
    // The dropped chips (children without a tag).
    std::vector<lm::Node*> getDroppedChips() const;
    lm::Vec2 getPilePoint() const { return m_pilePoint; }
    lm::Vec2 getMyGoldPoint() const { return m_myGoldPoint; }
    const lm::Rect& getChipRect(int i) const { return i == 0 ? m_rect[0] : m_rect[1]; }
    const char* typeName() const override { return "WrcChipStack"; }

protected:
    WrcChipStack() = default;

private:
    void setTotalGoldNum(int64_t amount);
    void setMyXZGoldNum(int64_t amount);
    void setMyXZGoldNumConfirm(int64_t amount);
    void setMyXZChips(int64_t amount);
    void clearMyXZChips();
    lm::Vec2 getRandomPosition() const;
    lm::Sprite* addOneChipByIndx(int index);
    void addStackChipsOneTime(int64_t amount);
    void addStackChipsStepStart(int64_t amount);
    void addStackChipsStepRun();
    void myXZChipToStack();
    void initStepRandTime();
    void nodeClear(lm::Node* node);
    int heapRoom() const;

    WrcChipStackManager* m_parentLogic = nullptr;
    int m_stackIndx = 0;
    lm::Rect m_rect[2];
    lm::Vec2 m_totalPoint;
    lm::Vec2 m_myGoldPoint;
    lm::Vec2 m_pilePoint;
    int64_t m_lastOthers = 0;
    int64_t m_pending = 0;
    int64_t m_shownTotal = 0;
    int64_t m_myUnconfirmed = 0;
    int64_t m_myConfirmed = 0;
    // Drawn once at creation; the push interval scales these, never the current times.
    float m_baseFirstDelay = 0;
    float m_baseStepTime = 0.2f;
    float m_firstDelay = 0;
    float m_stepTime = 0.2f;
    int m_dropsDone = 0;
    int m_dropsPerStep = 0;
    int m_heapChips = 0;  // chips on the heap, dropped or flown in
    std::vector<int> m_queue;
};
