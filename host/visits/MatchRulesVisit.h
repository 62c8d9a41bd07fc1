#pragma once

// The tournament table's rules, once: the desk menu's rules area opens them, a tap outside
// closes them, and the table's list of pop-ups no longer holds them.
#include "Visit.h"

class MatchRulesVisit : public Visit {
public:
    const char* name() const override { return "match rules"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_complete; }

private:
    double m_start = -1;
    double m_openedAt = -1;
    bool m_closed = false;
    bool m_done = false;
    bool m_complete = false;
};
