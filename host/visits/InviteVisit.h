#pragma once

// Friends at the table, once the hands are played: it taps the invite button on an empty
// seat, picks the first friend of the invite pop-up and sends the invitation; when that
// friend's invitation comes back (the banner) it accepts, follows the friend to the friend's
// table and plays a hand there. It logs the friends listed, the invitation, the banner, the
// way to the new table and whether the friend sits there.
#include <cstdint>
#include <string>

#include "Visit.h"

class InviteVisit : public Visit {
public:
    const char* name() const override { return "invite"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return m_complete; }
    // The pop-up takes every touch: the table's turns wait while it is open.
    bool takesTurn(int, double) override { return m_step == Step::Friends || m_step == Step::Sent; }

private:
    enum class Step { Seat, Friends, Sent, Banner, Leaving, Following, Hand, Over };
    void finish(bool complete);

    Step m_step = Step::Seat;
    double m_at = 0;
    double m_started = -1;
    int32_t m_friend = 0;
    int32_t m_inviter = 0;
    int m_dealtIn = 0;
    bool m_friendSeated = false;
    bool m_complete = false;
};
