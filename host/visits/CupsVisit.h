#pragma once

// The cup at the table, once the hands are played: it plays on until the local peer's cup
// (5000) ends a hand, waits out the award screen and the cup flying to its button, taps the
// desk menu's cup button, claims the list's pending award, logs the gold the lobby paid, then
// (when the lobby pushes one after the claim, as the local peer does) claims the table's daily
// reward pop-up and logs the gold after it, and closes the list. It logs the screen, the icon,
// the list's rows and the claims.
#include <cstdint>

#include "Visit.h"

class CupsVisit : public Visit {
public:
    // dailyReward: the lobby pushes a daily reward after the cup's claim.
    explicit CupsVisit(bool dailyReward = false) : m_daily(dailyReward) {}
    const char* name() const override { return "cups"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return m_complete; }
    // The list covers the table: the table's turns wait while it is open.
    bool takesTurn(int, double) override { return m_step >= Step::Listed && m_step < Step::Over; }

private:
    enum class Step { Award, Icon, IconGone, Open, Listed, Claimed, Daily, DailyClaimed, Close, Over };
    void finish(bool complete);

    Step m_step = Step::Award;
    double m_at = 0;
    double m_since = -1;
    int64_t m_goldBefore = 0;
    bool m_daily;
    bool m_dailyTapped = false;
    bool m_complete = false;
};
