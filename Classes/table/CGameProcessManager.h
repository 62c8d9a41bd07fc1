#ifndef DRAVO_TABLE_CGAMEPROCESSMANAGER_H
#define DRAVO_TABLE_CGAMEPROCESSMANAGER_H

#include <vector>

// The steps the phase queue paces a hand through. Components that end a step
// ask the queue for the next one (nextProcess).
enum GameProcessStep : int {
    PROCESS_NONE = 0,
    PROCESS_PRESET_BOARD = 1,      // board cards dealt with the hand start
    PROCESS_DEAL = 2,              // hole cards dealt
    PROCESS_COLLECT = 3,           // round end: bets into the pots
    PROCESS_NEW_TURN = 4,          // next community cards
    PROCESS_END_DATA = 5,          // hand-end record to the seats and the showdown
    PROCESS_SHOW_CARDS = 6,        // hole cards turned face up
    PROCESS_END_NO_SHOWDOWN = 7,   // hand won without showdown: board hidden, seats' own win display
    PROCESS_END_SHOWDOWN = 8,      // winner frames and big board cards
    PROCESS_PAYOUT = 9,            // hand banner and pots to the winners
    PROCESS_NEXT_WAIT = 10,        // wait for the next hand
};

// Phase queue. For now only what the table components call: it counts and
// records the calls so a driver (or a test) can see the pacing.
class CGameProcessManager {
public:
    CGameProcessManager() = default;
    virtual ~CGameProcessManager() = default;

    virtual void nextProcess();
    // True when the view is the last bettor of the round: its chips' arrival
    // ends the step.
    virtual bool isLastXZPlayer(int view);

    int getNextProcessCount() const { return m_nextCount; }
    const std::vector<int>& getLastXZQueries() const { return m_lastXZQueries; }
    void setLastXZView(int view) { m_lastXZView = view; }
    void reset();

private:
    int m_nextCount = 0;
    int m_lastXZView = -1;
    std::vector<int> m_lastXZQueries;
};

#endif
