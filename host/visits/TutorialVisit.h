#pragma once

// The new user's tutorial, from the lobby: it taps the carousel's poker room, follows the two
// scripted hands (each step the tutorial stores is logged; the tips reach the journal from the
// table), taps an enabled action button whenever the script waits for one, and is done once the
// tutorial has handed over to the real table and its login has come. Complete when every step of
// the script came, in order, and the table logged in. A step that does not come in time, or a
// table without a tutorial, ends it short.
#include <vector>

#include "Visit.h"

class TutorialVisit : public Visit {
public:
    const char* name() const override { return "tutorial"; }
    void update(double elapsed) override;
    bool done() const override { return m_stage == Stage::Over; }
    bool complete() const override { return m_complete; }

    // The step codes the script stores, in order (the last one ends it).
    static const std::vector<int>& road();

private:
    enum class Stage { Lobby, Script, Connect, Over };
    void finish(bool complete, const char* why);

    Stage m_stage = Stage::Lobby;
    double m_lobbySince = -1;
    double m_lastTap = -10;
    double m_since = -1;  // since the last change of stage or step
    int m_lastStep = -1;
    std::vector<int> m_seen;
    bool m_complete = false;
};
