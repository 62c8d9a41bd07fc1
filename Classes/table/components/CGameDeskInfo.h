/*
 * Declares a node whose tagged children are its display state, while the blinds and the player
 * count live in properties that outlast the drawn plate. Instances come from create, as the
 * constructor is protected.
 */
#pragma once

#include "core/AppProperty.h"
#include "lm/Geometry.h"
#include "lm/Node.h"

class DravoGameLayer;

// The middle of the table: the blinds plate, the tournament waiting and
// blinds texts, and the wait-for-the-next-game text.
class CGameDeskInfo : public lm::Node {
public:
    static constexpr int kTag = 3;
    static constexpr int kZOrder = 3;
    // These must stay distinct, since texts are found and removed by tag alone.
    enum { kTagBlinds = 6, kTagMatchWait = 8, kTagMatchBlinds = 10, kTagWaitNext = 12 };
    static CGameDeskInfo* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    APP_PROPERTY(int, m_playerNum, PlayerNum)
    APP_PROPERTY(int, m_minMZGold, MinMZGold)
    APP_PROPERTY(int, m_maxMZGold, MaxMZGold)
    APP_PROPERTY(bool, m_display, Display)

public:
    bool init() override;
    // Stores the numbers without drawing; call displayNormalInfo afterwards.
    void setNormalInfo(int players, int small, int big);
    void displayNormalInfo();
    static lm::Node* getMZGoldTxt(int amount);
    void setMatchWaitInfo(int count);
    void setMatchMZInfo(int small, int big);
    static lm::Node* getMatchMZGoldTxt(int amount);
    void displayWaitNextGame();
    void clearDeskMiddleInfo();
    void clearMatchWaitInfo();
    void clearWaitNextGame();
    void clear();
    const char* typeName() const override { return "CGameDeskInfo"; }

protected:
    CGameDeskInfo() = default;

private:
    // Not owned: this class keeps the pointer and never deletes it.
    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
};
