#pragma once

#include "lm/Node.h"
#include "lm/Sprite.h"

namespace lm {
class ProgressShape;
}
class CGamePlayerManage;

// The ring that runs down around the seat whose turn it is. Display only:
// the server enforces the time. Another player's turn runs 10 s; the local
// player's 9.5 s with a reminder sound each second from 5 to 9 s.
class CGamePlayerTimer : public lm::Node {
public:
    static constexpr int kTagRing = 1;
    static constexpr int kTagPoint = 2;
    static constexpr int kReminders = 5;
    static constexpr float kTurnTime = 10.0f;
    static constexpr float kOwnRingTime = 9.5f;
    static constexpr float kFirstRemind = 5.0f;
    static constexpr float kMoveDelay = 0.5f;

    static CGamePlayerTimer* create();
    bool init() override;

    virtual CGamePlayerManage* getParentLogic() const { return m_parentLogic; }
    virtual void setParentLogic(CGamePlayerManage* logic) { m_parentLogic = logic; }

    void start(int chair);
    void hide();
    void changeViewIdStart();
    void changeViewIdEnd();
    void timeOut();
    void timeRemind();

    int getChairId() const { return m_chairId; }
    int getRemindNum() const { return m_remindNum; }
    // Reminders sounded since the last start.
    int getRemindsPlayed() const { return m_remindsPlayed; }
    lm::ProgressShape* getRing() const { return m_ring; }
    lm::Node* getTimeoutPoint() const { return m_point; }
    const char* typeName() const override { return "CGamePlayerTimer"; }

protected:
    CGamePlayerTimer() = default;

private:
    CGamePlayerManage* m_parentLogic = nullptr;
    int m_chairId = -1;
    int m_remindNum = 0;
    int m_remindsPlayed = 0;
    lm::ProgressShape* m_ring = nullptr;
    lm::Sprite* m_point = nullptr;
};
