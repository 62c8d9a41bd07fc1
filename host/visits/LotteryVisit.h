#pragma once

// The table lottery, once the hands are played: it plays on until the lottery's counter
// reaches its target (the red point), opens the lottery by the desk menu's button, presses
// and releases one card and logs the five prizes the reveal shows, then waits for the pop-up
// to leave by itself and the gold rain of the drawn gold to end.
#include "Visit.h"

class LotteryVisit : public Visit {
public:
    const char* name() const override { return "lottery"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return m_complete; }
    // The pop-up takes every touch: the table's turns wait while it is open.
    bool takesTurn(int, double) override { return m_step != Step::Ready; }

private:
    enum class Step { Ready, Open, Draw, Reveal, Closing, Over };
    void finish(bool complete);

    Step m_step = Step::Ready;
    double m_at = 0;
    double m_started = -1;
    bool m_rain = false;  // the gold rain of the drawn prize showed
    bool m_complete = false;
};
