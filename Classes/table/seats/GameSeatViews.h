#pragma once

#include <map>

// The chair-to-view model of the table. The server numbers chairs from 0; the
// screen puts the local player at view 0 and the other views clockwise after
// it. While the local player only watches, views keep the rotation of the
// seated users already known (none known: a chair is its own view).
// Every chair and count from the server is range-checked here, so a view
// of -1 means "no seat" and is never used as an index.
class GameSeatViews {
public:
    static constexpr int kMaxSeats = 9;

    // Seat count 1..9; anything else is refused (false, count unchanged).
    bool setMaxPlayerNum(int count);
    int getMaxPlayerNum() const { return m_maxPlayerNum; }

    // A user sits at a chair; false (nothing kept) for a chair outside the table.
    bool userSeated(int chair);
    void userLeft(int chair);
    bool isChairSeated(int chair) const { return m_views.count(chair) != 0; }

    // The local player sits at a chair: every view rotates so it becomes view 0.
    bool meSitDown(int chair);
    // The local player only watches again; the current rotation is kept.
    void meStandUp();
    bool isMeSeated() const { return m_meSeated; }
    // The local chair; 0 while not seated.
    int getMyChairID() const { return m_meSeated ? m_myChair : 0; }

    // View of a chair, -1 for a chair outside 0..seat count - 1.
    int getViewIdByChairId(int chair) const;
    // Chair of a view, -1 for a view outside the table.
    int getChairIdByViewId(int view) const;

    // Forgets every seat; the seat count stays.
    void clear();

    // (a mod n) in 0..n-1 for any sign of a.
    static int wrap(int a, int n) { return n <= 0 ? 0 : ((a % n) + n) % n; }

private:
    bool validChair(int chair) const { return chair >= 0 && chair < m_maxPlayerNum; }
    int computeView(int chair) const;
    void rotateAll();

    int m_maxPlayerNum = kMaxSeats;
    bool m_meSeated = false;
    int m_myChair = 0;
    std::map<int, int> m_views;  // seated chair -> its view
};
