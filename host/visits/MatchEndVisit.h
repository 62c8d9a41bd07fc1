#pragma once

// The tournament played to its end, at its table: it notes each start banner and the bounty's
// figure as they show, opens the ranking list once from the desk menu's rank button and taps
// it away; at the first end (no promotion) it notes place and reward and plays again, which
// brings a new table and its banner; at the second end (a promotion) it takes the promotion,
// which leaves the end open, and then leaves the table by the end's leave button. Done once the
// tournament room shows; complete when every step of that road was seen.
#include <string>

#include "Visit.h"

class DravoGameLayer;

class MatchEndVisit : public Visit {
public:
    const char* name() const override { return "match end"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_complete; }

private:
    enum class Step { Rank, RankOpen, FirstEnd, Again, SecondEnd, Promotion, Leave, Done };
    // The banner and the bounty, whenever they show.
    void watch(DravoGameLayer& layer);
    void rank(DravoGameLayer& layer, double elapsed);
    void rankOpen(DravoGameLayer& layer, double elapsed);
    // An end pop-up: noted once shown a moment; false while it is not there yet.
    bool endShown(DravoGameLayer& layer, double elapsed, bool wantPromotion);
    bool tapEndButton(DravoGameLayer& layer, int item, const char* name, double elapsed);
    void go(Step step, double elapsed);
    void finish(bool complete, const char* why);

    Step m_step = Step::Rank;
    double m_at = -1;
    double m_lastTap = -10;
    double m_shownAt = -1;
    int m_banners = 0;
    int m_bannersAtAgain = 0;
    bool m_bannerOn = false;
    bool m_bountySeen = false;
    const void* m_bountyNode = nullptr;
    bool m_done = false;
    bool m_complete = false;
};
