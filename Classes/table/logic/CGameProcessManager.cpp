/*
 * Runs queued steps strictly one at a time, each started by the runner callback. The runner
 * returns how long the step may take, and a positive answer arms a timer as the upper limit. A
 * step then ends through nextProcess(), through finishStep() with its token, through the timeout,
 * or by clear(). The first three meet in finishCurrent(), which starts the next step. The
 * m_starting flag marks that the loop in startNext() is active, so calls made from inside the
 * runner only change the state and leave the loop to carry on.
 */
#include "table/logic/CGameProcessManager.h"

#include "lm/Scheduler.h"
#include "lm/Stage.h"

namespace {
const char* const kTimerKey = "process_step";
lm::Scheduler* scheduler() { return lm::Stage::instance().getScheduler(); }

// A hand after another must not grow the lists for ever.
template <typename T>
void keep(std::vector<T>& list, const T& value) {
    // At 512 entries the oldest 256 go, leaving 257 after the push, so the costly shift happens
    // once in 256 additions.
    if (list.size() >= CGameProcessManager::kKept)
        list.erase(list.begin(), list.begin() + CGameProcessManager::kKept / 2);
    list.push_back(value);
}
}  // namespace

CGameProcessManager::~CGameProcessManager() {
    // Only a step still timed holds a timer (the process's last queue may
    // outlive the stage otherwise).
    if (m_timed) scheduler()->unscheduleAllForTarget(this);
}

void CGameProcessManager::stopTimer() {
    if (!m_timed) return;
    scheduler()->unschedule(kTimerKey, this);
    m_timed = false;
}

void CGameProcessManager::addProcess(GameProcessStep step, int arg) {
    Process p;
    p.step = step;
    p.arg = arg;
    addProcess(p);
}

void CGameProcessManager::addProcess(const Process& process) {
    if (process.step == PROCESS_NONE) return;
    m_queue.push_back(process);
    // A step added by the runner itself just waits in the queue; the loop already running picks it
    // up.
    if (!m_running && !m_starting) startNext();
}

void CGameProcessManager::addProcessFront(const Process& process) {
    if (process.step == PROCESS_NONE) return;
    // Two calls made while a step runs come out in reverse: A, then B, runs B first.
    m_queue.push_front(process);
    if (!m_running && !m_starting) startNext();
}

void CGameProcessManager::startNext() {
    // Instant steps end inside the loop; no recursion however long the queue.
    m_starting = true;
    while (!m_running && !m_queue.empty()) {
        m_current = m_queue.front();
        m_queue.pop_front();
        m_running = true;
        keep(m_history, m_current.step);
        // Taken before the runner is called, so getStepToken() is already valid inside it.
        const unsigned serial = bumpSerial();
        // Without a runner every step counts as instant and the queue simply drains.
        const float limit = m_runner ? m_runner(m_current) : 0.f;
        if (!m_running || serial != m_serial) continue;  // ended (or cleared) from inside the runner
        if (limit > 0.f) {
            scheduler()->scheduleOnce([this](float) { onTimeout(); }, this, limit, kTimerKey);
            m_timed = true;
        } else {
            // An instant step ends here without passing nextProcess(), so neither the next count
            // nor the timeout count rises.
            m_running = false;
        }
    }
    m_starting = false;
}

unsigned CGameProcessManager::bumpSerial() {
    // 0 is the token of no step.
    if (++m_serial == 0) ++m_serial;
    return m_serial;
}

void CGameProcessManager::finishCurrent() {
    // The old timer goes first; left armed, it would cut the following step short.
    stopTimer();
    m_running = false;
    m_current = Process();
    if (!m_starting) startNext();
}

void CGameProcessManager::onTimeout() {
    // The one-shot timer has just fired, so there is nothing left for stopTimer() to unschedule.
    m_timed = false;
    if (!m_running) return;
    ++m_timeouts;
    finishCurrent();
}

void CGameProcessManager::nextProcess() {
    // Counts every request, including those that arrive while nothing runs.
    ++m_nextCount;
    if (!m_running) return;
    finishCurrent();
}

void CGameProcessManager::finishStep(unsigned token) {
    // If step 7 times out and step 8 starts, a late finishStep(7) is only counted as stale and
    // step 8 runs on.
    if (token != getStepToken()) {
        ++m_stale;
        return;
    }
    nextProcess();
}

bool CGameProcessManager::isLastXZPlayer(int view) {
    // Every query is recorded, whatever the answer.
    keep(m_lastXZQueries, view);
    if (view < 0 || view != m_lastXZView) return false;
    if (!m_running || m_current.step != PROCESS_COLLECT || m_current.arg != 0) return false;
    // Used up by the first match: with view 3 set and a collect step of arg 0 running, the first
    // call for 3 returns true and the second false.
    m_lastXZView = -1;
    return true;
}

// The runner, the counters and the history survive. m_starting is left alone because it belongs to
// the loop, which simply finds the queue empty when the runner calls this.
void CGameProcessManager::clear() {
    stopTimer();
    m_queue.clear();
    m_running = false;
    m_current = Process();
    bumpSerial();
    m_lastXZView = -1;
}

// The serial is not set back, so tokens from before the reset do not match the steps that follow
// it.
void CGameProcessManager::reset() {
    clear();
    m_nextCount = 0;
    m_timeouts = 0;
    m_stale = 0;
    m_lastXZQueries.clear();
    m_history.clear();
}

const char* CGameProcessManager::stepName(GameProcessStep step) {
    switch (step) {
        case PROCESS_PRESET_BOARD:
            return "preset_board";
        case PROCESS_DEAL:
            return "deal";
        case PROCESS_COLLECT:
            return "collect";
        case PROCESS_NEW_TURN:
            return "new_turn";
        case PROCESS_END_DATA:
            return "end_data";
        case PROCESS_SHOW_CARDS:
            return "show_cards";
        case PROCESS_END_NO_SHOWDOWN:
            return "end_no_showdown";
        case PROCESS_END_SHOWDOWN:
            return "end_showdown";
        case PROCESS_PAYOUT:
            return "payout";
        case PROCESS_NEXT_WAIT:
            return "next_wait";
        case PROCESS_MATCH_KILL:
            return "match_kill";
        case PROCESS_MATCH_END:
            return "match_end";
        default:
            return "none";
    }
}
