#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The steps the phase queue paces a hand through. Components that end a step
// ask the queue for the next one (nextProcess).
enum GameProcessStep : int {
    PROCESS_NONE = 0,
    PROCESS_PRESET_BOARD = 1,     // board cards dealt with the hand start
    PROCESS_DEAL = 2,             // hole cards dealt
    PROCESS_COLLECT = 3,          // round end: bets into the pots
    PROCESS_NEW_TURN = 4,         // next community cards
    PROCESS_END_DATA = 5,         // hand-end record to the seats and the showdown
    PROCESS_SHOW_CARDS = 6,       // hole cards turned face up
    PROCESS_END_NO_SHOWDOWN = 7,  // hand won without showdown: board hidden, seats' own win display
    PROCESS_END_SHOWDOWN = 8,     // winner frames and big board cards
    PROCESS_PAYOUT = 9,           // hand banner and pots to the winners
    PROCESS_NEXT_WAIT = 10,       // wait for the next hand
    PROCESS_MATCH_KILL = 11,      // a tournament knock-out's bounty at the winner's seat
    PROCESS_MATCH_END = 12,       // the tournament's end for the user
};

// The phase queue. Replies that start an animation queue a step; steps run one
// at a time in arrival order. A running step ends when its component asks for
// the next one, or at the latest when its time runs out, so a missing or late
// animation never holds the hand up. Main thread only.
class CGameProcessManager {
public:
    struct Process {
        GameProcessStep step = PROCESS_NONE;
        int arg = 0;
        std::vector<int32_t> values;
        std::vector<uint8_t> bytes;
    };
    // Starts a step and returns the most seconds it may take; 0 or less ends
    // it at once.
    typedef std::function<float(const Process&)> Runner;

    CGameProcessManager() = default;
    ~CGameProcessManager();
    CGameProcessManager(const CGameProcessManager&) = delete;
    CGameProcessManager& operator=(const CGameProcessManager&) = delete;

    void setRunner(Runner runner) { m_runner = std::move(runner); }
    void addProcess(const Process& process);
    void addProcess(GameProcessStep step, int arg = 0);
    // Queues a step to run right after the running one (a step in two parts).
    void addProcessFront(const Process& process);

    // The running step's component is done: the next step starts. Ignored
    // while nothing runs.
    virtual void nextProcess();
    // Each step gets a token when it starts (0 while none runs). A component
    // keeps the token of the step it serves and ends it through finishStep:
    // a completion that comes after its step timed out ends nothing else.
    unsigned getStepToken() const { return m_running ? m_serial : 0; }
    void finishStep(unsigned token);
    int getStaleCount() const { return m_stale; }
    // True once when the view is the round's last bettor and the collect step
    // waits for its chips to land.
    virtual bool isLastXZPlayer(int view);
    void setLastXZView(int view) { m_lastXZView = view; }
    int getLastXZView() const { return m_lastXZView; }

    bool isIdle() const { return !m_running && m_queue.empty(); }
    bool isRunning() const { return m_running; }
    GameProcessStep getCurrentStep() const { return m_running ? m_current.step : PROCESS_NONE; }
    size_t queuedCount() const { return m_queue.size(); }
    // Drops the queue and the running step (hand reset, leaving the table).
    void clear();
    // clear() and the counters.
    void reset();

    // For tests and the journal; the lists keep their last kKept entries.
    static constexpr size_t kKept = 512;
    int getNextProcessCount() const { return m_nextCount; }
    int getTimeoutCount() const { return m_timeouts; }
    const std::vector<int>& getLastXZQueries() const { return m_lastXZQueries; }
    const std::vector<GameProcessStep>& getHistory() const { return m_history; }

    static const char* stepName(GameProcessStep step);

private:
    void startNext();
    unsigned bumpSerial();
    void finishCurrent();
    void onTimeout();
    void stopTimer();

    Runner m_runner;
    std::deque<Process> m_queue;
    Process m_current;
    bool m_running = false;
    bool m_starting = false;
    bool m_timed = false;
    unsigned m_serial = 0;
    int m_nextCount = 0;
    int m_timeouts = 0;
    int m_stale = 0;
    int m_lastXZView = -1;
    std::vector<int> m_lastXZQueries;
    std::vector<GameProcessStep> m_history;
};
