#pragma once

// The slot machine at the table, once the hands are played: it taps the desk menu's slot
// button (the init reply opens the machine), lowers and raises the wager, spins, changes one
// card, collects, closes the jackpot's overlay when it comes, spins again and closes the
// machine with the round open (the table collects it). It logs each result with its change
// cost, each end and the pool the machine shows.
#include "Visit.h"

class DravoSlot;

class SlotVisit : public Visit {
public:
    const char* name() const override { return "slot"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return m_complete; }
    // The machine covers the table: the table's turns wait while it is open.
    bool takesTurn(int, double) override { return m_step != Step::Open; }

private:
    enum class Step { Open, Wagers, Spin, Result, Change, Changed, Collect, Ended, Spin2, Result2, Close, Over };
    // Taps the machine's button; false when it does not show or is not enabled.
    static bool tap(DravoSlot* slot, int button);
    static void noteResult(DravoSlot* slot, const char* event);
    void finish(bool complete);

    Step m_step = Step::Open;
    double m_at = 0;
    double m_started = -1;
    bool m_complete = false;
};
