#pragma once

// Presents at the table, once the hands are played: it taps a bot's seat (the lobby's profile
// reply opens the card), gives it a rose from the card's quick presents (confirmed in the
// dialog), opens the card again for a friend request, then gives it a beer from the gift button
// beside its seat through the chooser. Each present and request goes out as 4070 and comes back
// as 4071; the local peer's bot answers each with one of its own (a rose, a friend request). It
// logs each step and is complete once all six 4071 came. The table's turns wait while a card, a
// dialog or the chooser is open.
#include <atomic>
#include <memory>

#include "Visit.h"

class PresentsVisit : public Visit {
public:
    PresentsVisit();
    ~PresentsVisit() override;
    const char* name() const override { return "presents"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return m_complete; }
    bool takesTurn(int, double) override;

private:
    enum class Step {
        Seat,
        RoseCard,
        RoseConfirm,
        RoseBack,
        FriendSeat,
        FriendCard,
        FriendBack,
        Gift,
        Chooser,
        Answers,
        Over
    };
    void finish(bool complete, const char* why);
    // On to the next step now, its patience counted from here.
    void next(Step step, double elapsed);
    int arrived() const { return m_arrived->load() - m_base; }

    Step m_step = Step::Seat;
    double m_at = 0;
    double m_since = -1;
    int m_view = -1;                              // the bot's seat
    int m_target = 0;                             // its user id
    std::shared_ptr<std::atomic<int>> m_arrived;  // 4071 received
    int m_base = -1;                              // 4071 received before the visit
    int m_listener = -1;
    bool m_complete = false;
};
