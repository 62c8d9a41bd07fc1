/*
 * Keeps the result of one hand for the showdown: its own MSG_GameEnd record next to winner tables
 * that the winner frames read back through getters. Two numberings meet here, since getFirstWin
 * takes a view and getPotListCount takes a chair, so a caller has to convert before asking. Both
 * answer 0 outside 0..8, which cannot be told apart from a real zero.
 */
#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"
#include "table/wire/MSG_GameEnd.h"

namespace lm {
class Sprite;
}
class CGamePlayEndWinPlayer;
class DravoGameLayer;

// The showdown: winner frames over the first pot's winners, the banner of the
// winning hand, and the payout loop that sends each winner its pots one after
// the other and resumes the phase queue after the last one.
class CGamePlayEnd : public lm::Node {
public:
    static constexpr int kTag = 40;
    static constexpr int kZOrder = 30;
    static constexpr int kMaxWinners = 9;
    static constexpr int kDrawnPots = 4;
    enum { kTagDim = 5, kTagBigCard = 10, kTagWinPlayer = 20, kTagWinType = 30, kTagWonBanner = 50 };
    static CGamePlayEnd* create();

    // The winner frames reach the seats through this pointer. While it is null they fall back to a
    // default position and an empty name, so set it before they are placed.
    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    bool init() override;
    void setGameEndData(const MSG_GameEnd* end);
    bool isPlayerFirstWinByViewId(int view) const;
    void winPlayerDisplay();
    void winTypeDisplay();
    void catchBCToPlayer();
    void catchBCFinish();
    void displayWinPokerCom(int view);
    void deskPokerUpMaxCom(const uint8_t* cards);
    void deskPokerDown();
    CGamePlayEndWinPlayer* getFirstWinPlayer(int view) const;
    int getCatchPlayerChairId(int i) const;
    void addCatchChip(lm::Sprite* sprite);
    void nodeClear(lm::Node* node);
    void clear();

    int getWinType() const { return m_winType; }
    int getEndKind() const { return m_endKind; }
    // A frame whose view is still -1 gets 0 here instead of reading outside the array.
    int32_t getFirstWin(int view) const { return view >= 0 && view < 9 ? m_firstWin[view] : 0; }
    int getWinPlayerCount() const { return m_winCount; }
    int getPotListCount(int chair) const { return chair >= 0 && chair < 9 ? m_potCount[chair] : 0; }
    int getPotListEntry(int chair, int i) const;
    int getCatchIndex() const { return m_catchIndex; }
    bool isLocalWon() const { return m_localWon; }
    // Refers to the member itself, so the reference is good only while this node lives.
    const MSG_GameEnd& getEndRecord() const { return m_end; }
    const char* typeName() const override { return "CGamePlayEnd"; }

protected:
    CGamePlayEnd() = default;

private:
    void addWinPlayerChairId(int chair);

    DravoGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    uint8_t m_raised[5] = {};
    uint8_t m_raisedDone = 0;
    int m_cleared = 0;
    uint8_t m_winType = 0;
    uint8_t m_endKind = 0;
    uint8_t m_firstFlag[9] = {};
    int32_t m_firstWin[9] = {};
    int m_potCount[9] = {};
    // Nine rows of kDrawnPots entries; code that fills a row has to stop at four or it runs into
    // the next chair's row.
    int m_potList[9][kDrawnPots] = {};
    int m_winCount = 0;
    int m_winners[kMaxWinners] = {};
    int m_catchIndex = 0;
    unsigned m_stepToken = 0;  // the payout step
    bool m_localWon = false;
    MSG_GameEnd m_end;
};
