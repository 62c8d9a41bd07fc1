/*
 * Maps seated chairs to screen views under a single rotation, so a view is its chair plus one
 * shared offset, modulo the seat count. While the local player sits, the offset comes from their
 * chair; otherwise it is read off the lowest seated chair. Sitting down or changing the seat count
 * recomputes every entry, while standing up leaves the entries as they are.
 */
#include "table/seats/GameSeatViews.h"

bool GameSeatViews::setMaxPlayerNum(int count) {
    if (count < 1 || count > kMaxSeats) return false;
    if (count == m_maxPlayerNum) return true;
    m_maxPlayerNum = count;
    // Chairs beyond the new count cannot be seated any more.
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (!validChair(it->first))
            it = m_views.erase(it);
        else
            ++it;
    }
    // Must come before rotateAll, which would otherwise rotate around a chair that no longer
    // exists.
    if (m_meSeated && !validChair(m_myChair)) meStandUp();
    rotateAll();
    return true;
}

int GameSeatViews::computeView(int chair) const {
    const int n = m_maxPlayerNum;
    if (m_meSeated) return wrap(chair - m_myChair, n);
    if (m_views.empty()) return chair;
    const auto& first = *m_views.begin();
    // With 9 seats and chair 2 at view 5, chair 4 gives 4 + 5 + 9 - 2 = 16, which wraps to view 7.
    return wrap(chair + first.second + n - first.first, n);
}

void GameSeatViews::rotateAll() {
    if (m_meSeated) {
        for (auto& e : m_views) e.second = wrap(e.first - m_myChair, m_maxPlayerNum);
        return;
    }
    // Watching: keep the offset of the first entry, bounded to the count.
    if (m_views.empty()) return;
    // Read before the loop, which overwrites the first entry. Cut to 5 seats, chair 1 at view 7
    // has offset 6 and moves to view 2.
    const int offset = m_views.begin()->second - m_views.begin()->first;
    for (auto& e : m_views) e.second = wrap(e.first + offset, m_maxPlayerNum);
}

bool GameSeatViews::userSeated(int chair) {
    if (!validChair(chair)) return false;
    auto it = m_views.find(chair);
    if (it != m_views.end()) return true;
    const int view = computeView(chair);
    m_views[chair] = view;
    return true;
}

void GameSeatViews::userLeft(int chair) {
    m_views.erase(chair);
    if (m_meSeated && chair == m_myChair) m_meSeated = false;
}

bool GameSeatViews::meSitDown(int chair) {
    if (!validChair(chair)) return false;
    m_meSeated = true;
    m_myChair = chair;
    m_views[chair] = 0;
    rotateAll();
    return true;
}

void GameSeatViews::meStandUp() {
    m_meSeated = false;
    m_myChair = 0;
}

int GameSeatViews::getViewIdByChairId(int chair) const {
    if (!validChair(chair)) return -1;
    auto it = m_views.find(chair);
    if (it != m_views.end()) return it->second;
    return computeView(chair);
}

int GameSeatViews::getChairIdByViewId(int view) const {
    if (view < 0 || view >= m_maxPlayerNum) return -1;
    // Walks all chairs, not just the map, so a view with an empty chair is found too.
    for (int chair = 0; chair < m_maxPlayerNum; ++chair)
        if (getViewIdByChairId(chair) == view) return chair;
    return -1;
}

void GameSeatViews::clear() {
    m_views.clear();
    m_meSeated = false;
    m_myChair = 0;
}
