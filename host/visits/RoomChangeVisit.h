#pragma once

// Another table of the same room, at the table: the desk menu's room button opens the room
// choice, whose tile of the current room (the change-table picture) asks for a new table
// (4060); done once the choice is gone and the new table's loading is over.
#include "Visit.h"

class RoomChangeVisit : public Visit {
public:
    const char* name() const override { return "room change"; }
    void update(double elapsed) override;
    bool done() const override { return m_done; }
    bool complete() const override { return m_complete; }

private:
    enum class Step { Open, Choice, Change };
    void finish(bool complete, const char* why);

    Step m_step = Step::Open;
    double m_start = -1;
    double m_at = 0;
    bool m_done = false;
    bool m_complete = false;
};
