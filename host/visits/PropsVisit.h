#pragma once

// The props at the table, once the hands are played: after the deal it taps the change-card
// button and then the first card in the pop-up, taps the see-through button and then the first
// seat marked, and on the flop taps the board's glowing slot and then the pop-up's use button,
// logging each use and the cards it showed. It checks or calls on its turns meanwhile, and
// plays on into the next hands until all three were used.
#include <cstdint>

#include "Visit.h"

class PropsVisit : public Visit {
public:
    const char* name() const override { return "props"; }
    void update(double elapsed) override;
    bool done() const override { return (m_changed && m_seen && m_foretold) || m_gaveUp; }
    bool complete() const override { return m_changed && m_seen && m_foretold; }
    // It plays the table's turns itself, so that it reaches the flop.
    bool takesTurn(int, double) override { return !done(); }

private:
    enum class Step { Idle, ChangeOpen, ChangeWait, SeeOpen, SeeWait, ForetellOpen, ForetellWait };
    void idle(double elapsed);
    bool playTurn(double elapsed);
    void waitFor(bool arrived, double elapsed);

    Step m_step = Step::Idle;
    double m_at = 0;
    double m_lastTap = -10;
    double m_start = -1;
    uint8_t m_cardBefore = 0;
    int m_target = -1;
    bool m_changed = false;
    bool m_seen = false;
    bool m_foretold = false;
    bool m_gaveUp = false;
};
