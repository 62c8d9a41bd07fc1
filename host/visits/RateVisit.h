#pragma once

// Back in the lobby from a place: the rating pop-up the return brought (type 0), answered No,
// which only closes it. Done once it is gone; short of it when none came while the lobby
// showed a while.
#include "Visit.h"

class RateVisit : public Visit {
public:
    // Clock seconds the lobby may show without the pop-up.
    static constexpr double kWait = 20.0;

    const char* name() const override { return "rating"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_complete; }

private:
    double m_lobbySince = -1;
    double m_lastTap = -10;
    bool m_pressed = false;
    bool m_done = false;
    bool m_complete = false;
};
