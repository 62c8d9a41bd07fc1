#pragma once

// A friend's invitation in the hall: when the banner comes (381, after a round) it logs who
// invites and to which table, and accepts (321); the hall goes and the friend's table comes,
// where the next visit plays.
#include "Visit.h"

class HallInviteVisit : public Visit {
public:
    const char* name() const override { return "hall invite"; }
    void update(double elapsed) override;
    bool done() const override { return m_over; }
    bool complete() const override { return m_accepted; }

private:
    double m_started = -1;
    double m_shownAt = -1;
    bool m_accepted = false;
    bool m_over = false;
};
