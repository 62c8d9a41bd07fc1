/*
 * Declares the button node, which is built by init and can be rebuilt by initMenuCommon. The
 * pointers it keeps refer to its own descendants and are null whenever the current set lacks that
 * part.
 */
#pragma once

#include "core/AppProperty.h"
#include "lm/Geometry.h"
#include "lm/Node.h"

namespace lm {
class AtlasLabel;
class MenuItem;
}  // namespace lm
class DravoGameLayer;

// The corner buttons of the table, in one of three sets: tutorial,
// tournament or normal room.
class CGameDeskMenu : public lm::Node {
public:
    static constexpr int kTag = 4;
    static constexpr int kZOrder = 4;
    // These tag children of this node, while Button tags children of the menu. The values overlap,
    // as kTagMenu and kMarket are both 5, but do not clash because each is looked up on its own
    // parent.
    enum { kTagMenu = 5, kTagMatchSort = 10, kTagCupRed = 15, kTagLotteryRed = 20 };
    // Tags of the buttons inside the menu.
    enum Button { kBack = 1, kPokerType, kMatchHelp, kRoomChat, kMarket, kRoom, kCup, kExchange, kSlot, kLottery };
    static CGameDeskMenu* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    APP_PROPERTY(bool, m_cupMenuDisplay, CupMenuDisplay)
    APP_PROPERTY_INIT(int, m_testNum, TestNum, 1)

public:
    bool init() override;
    // Removes all children, the rank button and red dots included, so pointers taken from the
    // getters must be fetched again afterwards.
    void initMenuCommon();
    void setMatchRank(int rank);
    void setCKNums(int n);
    void displayMenuMatchSort(int rank);
    void hideMatchSort();
    void displayCupMenu();
    void setCupNew(bool on);
    void setCKredPoint(bool on);

    void menuBackCB();
    void menuPokerTypeCB();
    void menuMatchHelp();
    void menuRoomChatCB();
    void menuMarketCB();
    void menuRoomCB();
    void menuCup();
    void menuExchangeCB();
    void menuSlot();
    void menuRoomLotteryCB();
    void menuMatchRank();

    // The button of that tag in the current set, or null.
    lm::MenuItem* getButton(Button b) const;
    // Null in the tutorial and in tournaments.
    lm::MenuItem* getCupButton() const { return m_cupButton; }
    lm::AtlasLabel* getLotteryLabel() const { return m_lotteryLabel; }
    // Null until the first accepted displayMenuMatchSort call.
    lm::AtlasLabel* getMatchRankLabel() const { return m_matchRankLabel; }
    const char* typeName() const override { return "CGameDeskMenu"; }

protected:
    CGameDeskMenu() = default;

private:
    lm::MenuItem* addButton(lm::Node* menu, Button tag, const char* normal, const char* pressed, const lm::Vec2& anchor,
                            const lm::Vec2& pos, void (CGameDeskMenu::*handler)());

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    // Set to null on each rebuild, before the new set is made.
    lm::AtlasLabel* m_matchRankLabel = nullptr;
    lm::AtlasLabel* m_lotteryLabel = nullptr;
    lm::MenuItem* m_cupButton = nullptr;
};
