/*
 * Declares the node that holds the pot row and its total, and carries a turn end through collect,
 * arrival and slide. The collect callbacks work on state stored here, not on their arguments, so
 * one collect has to end before the next turn end is handed in.
 */
#pragma once

#include <cstdint>

#include "lm/Geometry.h"
#include "lm/Node.h"
#include "table/wire/MSG_GameTurnEnd.h"

class CGamePlayChizi;
class CGamePlayerManage;
class DravoGameLayer;
struct MSG_GS_GAME;

// The pot display: the total line, up to four pots in a row and the collect
// of the bets between betting rounds. Totals are kept in 64 bits.
class CGamePlayChiziManage : public lm::Node {
public:
    static constexpr int kShownPots = 4;
    enum { kTagTitle = 1, kTagTotal = 5, kTagPot = 50 };
    static constexpr float kCollectSeconds = 0.75f;
    static constexpr float kMoveSeconds = 0.4f;
    static CGamePlayChiziManage* create();

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }

    bool init() override;
    CGamePlayChizi* getChizi(int i) const;
    lm::Vec2 getChiziPosition(int i) const;
    void setChiziPosition();
    void setTotalDiChi(long long v);
    void addTotalDichi(long long d);
    long long getTotalDiChi() const { return m_total; }
    void setTotalDichiNumTxt(long long v);
    void clear();
    void gameSceneData(const MSG_GS_GAME* scene);
    void turnEndData(const MSG_GameTurnEnd* end);
    void startCollectChip();
    void collectChipArrive();
    void bianchiMoveEnd();

    int getShownCount() const { return m_shown; }
    const char* typeName() const override { return "CGamePlayChiziManage"; }

protected:
    CGamePlayChiziManage() = default;

private:
    void initPlayChizi();
    CGamePlayerManage* seats() const;

    DravoGameLayer* m_parentLayer = nullptr;
    // Lower left corners of the plates in this node's space; setChiziPosition() refreshes just the
    // entries its current layout uses.
    lm::Vec2 m_pos[kShownPots];
    lm::Size m_plateSize;
    // A copy, because collectChipArrive() reads it 0.75 s after the message came in.
    MSG_GameTurnEnd m_turnEnd;
    unsigned m_stepToken = 0;  // the collect step
    long long m_total = 0;
    // Pots currently laid out, 0 to kShownPots; the server may report more.
    int m_shown = 0;
    int m_unused = 0;
};
