#pragma once

// One visit of a run: a small errand the run drives frame by frame through touches, as a
// person would, logging what it did and what the screen shows. A run goes through its visits
// in order (Tour). A visit at a place (the table, the hall) is run by the place's visit
// once it is seated there, and may take the place's turns (the table's turn to act, the
// hall's betting) while it is under way.
class Visit {
public:
    virtual ~Visit() = default;
    // Its name in the log ("table", "shop", "hall", "quit").
    virtual const char* name() const = 0;
    // Once per frame, on the main thread, until done.
    virtual void update(double elapsed) = 0;
    virtual bool done() const = 0;
    // Done with all it was asked; a visit that ended short of it is done but not complete.
    virtual bool complete() const = 0;
    // The place's turn (a hand or round number): true when the visit takes it, so the place
    // does not play it.
    virtual bool takesTurn(int /*turn*/, double /*elapsed*/) { return false; }
};
