/*
 * Counts the step requests and logs the last-bettor queries; reset clears both and forgets the
 * last bettor.
 */
#include "table/CGameProcessManager.h"

void CGameProcessManager::nextProcess() { ++m_nextCount; }

bool CGameProcessManager::isLastXZPlayer(int view) {
    m_lastXZQueries.push_back(view);
    return view >= 0 && view == m_lastXZView;
}

void CGameProcessManager::reset() {
    m_nextCount = 0;
    m_lastXZView = -1;
    m_lastXZQueries.clear();
}
