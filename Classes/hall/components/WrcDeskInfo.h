#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"

class WrcGameLayer;
namespace lm {
class AtlasLabel;
class BitmapLabel;
class Sprite;
}  // namespace lm

// The user's gold and gems at the bottom of the hall desk, the gold counting
// up after a win, and the round clock whose end closes betting. Child tag 21.
class WrcDeskInfo : public lm::Node {
public:
    enum {
        kTagGoldIcon = 1,
        kTagGold = 2,
        kTagGemIcon = 3,
        kTagGem = 4,
        kTagClock = 5,
        kTagLastPicture = 6,
        kTagLastClock = 7,
        kTagTotalBet = 8,
    };
    static WrcDeskInfo* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    void initMyInfo();
    void initTimeClock();
    // Ends a running count-up on the value.
    void setMyGold(int64_t gold);
    void setMyGem(int32_t gems);
    // Counts the shown gold up to the target over eight ticks of 0.1 s; a
    // gain of 8 or less, or a loss, shows the target at once.
    void addGoldEffect(int64_t target);
    lm::Vec2 getMyGoldPoint() const { return m_myGoldPoint; }
    // Seconds left; above 99 the clock only stops and keeps its digits.
    void setTimeClock(int seconds);
    void clear();
    void setTotalBetNum(int32_t amount);

    int getClock() const { return m_clock; }
    int64_t getShownGold() const { return m_shownGold; }
    bool isClockRunning() const;
    lm::BitmapLabel* getGoldLabel() const { return m_goldLabel; }
    lm::BitmapLabel* getGemLabel() const { return m_gemLabel; }
    lm::AtlasLabel* getClockLabel() const { return m_clockLabel; }
    lm::AtlasLabel* getLastClockLabel() const { return m_lastLabel; }
    lm::Sprite* getLastPicture() const { return m_lastPicture; }
    const char* typeName() const override { return "WrcDeskInfo"; }

protected:
    WrcDeskInfo() = default;

private:
    void timeClockRun();
    void addGoldRun();
    void showGold(int64_t value);
    void layoutRow(lm::Node* icon, lm::Node* label, float centreX, float iconY);

    WrcGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    lm::Vec2 m_myGoldPoint;
    lm::Sprite* m_goldIcon = nullptr;
    lm::Sprite* m_gemIcon = nullptr;
    lm::BitmapLabel* m_goldLabel = nullptr;
    lm::BitmapLabel* m_gemLabel = nullptr;
    lm::AtlasLabel* m_clockLabel = nullptr;
    lm::AtlasLabel* m_lastLabel = nullptr;
    lm::Sprite* m_lastPicture = nullptr;
    int m_clock = 0;
    int64_t m_shownGold = 0;
    int64_t m_countValue = 0;
    int64_t m_countStep = 0;
    int m_countTicks = 0;
};
