#pragma once

// The end of a run: in the lobby it presses the back key until the quit dialog shows (each
// press closes what lies on top, a pop-up the return brought, say) and, once the server's
// texts came, taps its OK, which asks the Java side to close the app; when the server asked for
// a rating first, it answers the rating pop-up No, which quits.
#include "Visit.h"

class QuitVisit : public Visit {
public:
    const char* name() const override { return "quit"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_done; }

private:
    // Back-key presses on the way to the quit dialog, bounded.
    static constexpr int kMaxBackPresses = 8;
    int m_backPresses = 0;
    double m_lobbySince = -1;
    double m_lastTap = -10;
    bool m_okPressed = false;
    bool m_done = false;
};
