#pragma once

#include "lm/Node.h"
#include "table/logic/CGameProcessManager.h"

class WrcGameLayer;

// A hall round's steps, in their own values (not the table's).
enum WrcProcess : int {
    WRC_PROCESS_NONE = 0,
    WRC_PROCESS_DEAL = 1,         // the nine cards dealt
    WRC_PROCESS_START_TIP = 2,    // the start-betting tip
    WRC_PROCESS_XZ_START = 3,     // betting open
    WRC_PROCESS_XZ_STOP = 4,      // my bets sent, betting closed
    WRC_PROCESS_OPEN_PUBLIC = 5,  // the public cards revealed
    WRC_PROCESS_PLAYER_COM = 6,   // the player's best five and hand type
    WRC_PROCESS_BANKER_COM = 7,   // the banker's
    WRC_PROCESS_WINNER = 8,       // the winner's cards and mark
    WRC_PROCESS_WIN_LIGHT = 9,    // winning areas lit, my win shown
    WRC_PROCESS_COLLECT = 10,     // chips collected; bankruptcy relief
    WRC_PROCESS_BIG_WINNER = 11,  // the round's biggest winner
};

// Paces a hall round on the table's phase queue: each step starts its
// animation or state change and holds the queue for its fixed pause; the
// next step starts when the pause ends. Draws nothing (child tag 50).
class WrcGameProgress : public lm::Node {
public:
    static WrcGameProgress* create();
    bool init() override;
    WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    // A fresh round: steps 1 to 3.
    void gameStart();
    // The clock ran out with betting open: step 4.
    void xzStop();
    // The round's result: steps 5 to 11.
    void gameEnd();
    // Drops the queue and the pause that runs.
    void clear();
    // Nothing: no step waits for it.
    void gameWaiting() {}

    // The step whose pause runs (0 when idle).
    int getCurrentProcess() const { return static_cast<int>(m_queue.getCurrentStep()); }
    bool isIdle() const { return m_queue.isIdle(); }
    size_t queuedCount() const { return m_queue.queuedCount(); }
    const CGameProcessManager& getQueue() const { return m_queue; }

    // The pause after each step, in seconds (1..11; 0 for others).
    static float pauseAfter(int step);
    static const char* stepName(int step);
    const char* typeName() const override { return "WrcGameProgress"; }

protected:
    WrcGameProgress() = default;

private:
    void addStep(WrcProcess step);
    // Performs the step; returns its pause.
    float runStep(int step);

    WrcGameLayer* m_parentLayer = nullptr;
    CGameProcessManager m_queue;
};
