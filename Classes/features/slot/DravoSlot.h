#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class ClipNode;
class MenuItem;
class Sprite;
class Touch;
}  // namespace lm
class DravoGameLayer;
class DravoSlotData;

// The poker slot machine over a normal-room table: two reels of cards, a wager chosen
// from the server's steps, start, one or two paid card changes a round, collect, the
// hand type of the two result cards and the shared jackpot with its counting figure.
// Every result comes from the lobby server through the table's DravoSlotData, which
// calls machineStart, machineChangeCard, machineEnd, the jackpot refreshes and
// displayBigWin.
class DravoSlot : public lm::Layer {
public:
    static constexpr int kTag = 160;
    static constexpr int kZOrder = 150;
    static constexpr int kStripLength = 18;
    static constexpr int kPoolCap = 999999999;
    enum {
        kTagBg = 5,
        kTagPool = 10,
        kTagPoolCard0 = 20,
        kTagPoolCard1 = 21,
        kTagMenu = 30,
        kTagReelWindow = 35,
        kTagReel0 = 40,
        kTagReel1 = 45,
        kTagWager = 50,
        kTagEndFlash = 55,
        kTagWinGold = 60,
        kTagWinLight = 61,
        kTagBarA = 65,
        kTagBarB = 66,
        kTagChangeCost = 70,
        kTagBigWin = 75,
    };
    // The buttons in the menu (tag 30).
    enum Button { kStart = 1, kStop, kWagerUp, kWagerDown, kChangeLeft, kChangeRight };
    // The parts of a card picture.
    enum { kTagCardRank = 1, kTagCardSmallMark = 2, kTagCardLargeMark = 3 };
    // The amount inside the change cost (tag 70) and the win composite (tag 60).
    enum { kTagAmount = 2 };

    static DravoSlot* create(DravoGameLayer* parent);
    // The machine's own card pictures: the back for 0, else the face with rank and marks.
    static lm::Sprite* getBigPoker(int card);
    static lm::Sprite* getSmallPoker(int card);
    // The 52 cards, suit by suit, each ace to king.
    static const std::array<int, 52>& allCardData();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "DravoSlot"; }

    // Closes the machine; a round still open is collected first.
    void dismiss();
    void machineStart();
    void machineChangeCard(int index);
    void machineEnd();
    void OGPRefreashAll();
    void OGPRefreashGold();
    void displayBigWin(int64_t amount);
    // The chosen step stays within the data's wager list.
    void holdWager();

    void menuStart();
    void menuStop();
    void menuXZAdd();
    void menuXZReduce();
    void menuChangeCard(int reel);
    void xzUpGradeCheck();

    void setXZGold(int amount);
    void setBigWinCard(int card0, int card1);
    void setBigWinGold(int64_t amount);
    void setChangeCardTip(int64_t cost);
    void clearChangeCardTip();
    void clearWinGold();
    void displayWinType(int type);
    void clearWinType();
    void winTypeSet_1();
    void winTypeSet_2();
    int getRand(int n) const;
    void pressSound();

    // What the screen holds (tests and the host read it).
    lm::MenuItem* getButton(Button b) const;
    lm::MenuItem* getCloseButton() const { return m_close; }
    int getShownPool() const { return m_shownPool; }
    int getTargetPool() const { return m_targetPool; }
    int getWager() const { return m_wager; }
    int getWagerIndex() const { return m_wagerIndex; }
    int64_t getChangeCost() const { return m_changeCost; }
    bool isRoundOpen() const { return m_roundOpen; }
    int getCurCard(int reel) const { return m_curCards[reel & 1]; }
    int getEndCard(int reel) const { return m_endCards[reel & 1]; }
    const std::array<int, kStripLength>& getStrip(int reel) const { return m_strips[reel & 1]; }
    bool isChangeOffered() const;

protected:
    explicit DravoSlot(DravoGameLayer* parent) : m_parentLayer(parent) {}
    bool onTouchBegan(const lm::Touch& touch);
    void onTouchMoved(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void onTouchCancelled(const lm::Touch& touch);

private:
    void initBg();
    void initBigWinInfo();
    void initRoller();
    void initPlayMenu();
    lm::MenuItem* addButton(Button tag, const char* normal, const char* pressed, const char* disabled,
                            const lm::Vec2& anchor, const lm::Vec2& pos, void (DravoSlot::*action)());
    void setStopMenuDisplay(bool show, bool enable);
    void setChangeMenuDisplay(bool show);
    void setXZMenuDisplay(bool show);
    void showReelCard(int reel);
    void resetRollCardVector();
    void initRollCardData(int reel);
    void rollRun(int reel);
    void rollRunEnd(int reel);
    // The result on show: its hand type, the change offer, the collect button.
    void showResult();
    void bigWinLightFlashStart(bool fast);
    void flipLamps();
    void bigWinGoldRun();
    void winTypeEffect(bool longBlink);
    void displayWinGold(int amount);
    void displayWinGoldEnd();
    void menuStartTip();
    void displayEndGray();
    void playRunSound();
    void stopRunSound();
    // Runs fn after 2 s on that node: a lock's release.
    void releaseLater(lm::Node* node, bool DravoSlot::*lock);
    int64_t myGold() const;
    int myGems() const;

    DravoGameLayer* m_parentLayer;
    lm::Size m_winSize;
    std::vector<lm::Sprite*> m_lights;
    lm::Sprite* m_winTypeA = nullptr;
    lm::Sprite* m_winTypeB = nullptr;
    int m_curCards[2] = {0, 0};
    int m_endCards[2] = {0, 0};
    int m_poolCards[2] = {0, 0};
    int m_shownPool = 0;
    int m_targetPool = 0;
    int m_poolStep = 1;
    int m_poolDir = 1;
    int m_wagerIndex = 0;
    int m_wager = 0;
    int64_t m_changeCost = 0;
    unsigned m_runSoundId = 0;
    bool m_changeMode = false;
    bool m_roundOpen = false;
    bool m_startLock = false;
    bool m_stopLock = false;
    bool m_changeLock = false;
    std::vector<int> m_cardPool;
    std::array<std::array<int, kStripLength>, 2> m_strips{};
    DravoSlotData* m_slotData = nullptr;
    lm::ClipNode* m_reelWindow = nullptr;
    lm::MenuItem* m_close = nullptr;
    lm::MenuItem* m_buttons[7] = {};
};
