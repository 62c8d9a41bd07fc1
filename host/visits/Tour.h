#pragma once

// A run's visits, in order: each is driven until it is done, then the next. The run is
// complete when every visit was; each visit's end is logged ("visit end").
#include <cstddef>
#include <memory>
#include <vector>

#include "Visit.h"

class Tour {
public:
    Tour() = default;
    explicit Tour(std::vector<std::unique_ptr<Visit>> visits) : m_visits(std::move(visits)) {}
    void add(std::unique_ptr<Visit> visit) { m_visits.push_back(std::move(visit)); }
    // Once per frame, on the main thread.
    void update(double elapsed);
    bool done() const { return m_next >= m_visits.size(); }
    bool complete() const { return done() && m_complete; }
    // The visit under way, null once all are done.
    Visit* current() { return done() ? nullptr : m_visits[m_next].get(); }
    // The visit under way (or the first that fell short), null when all were complete.
    const Visit* shortOf() const;
    // Logs a visit's end: its name and whether it did all it was asked.
    static void noteEnd(const Visit& visit);

private:
    std::vector<std::unique_ptr<Visit>> m_visits;
    size_t m_next = 0;
    bool m_complete = true;
    const Visit* m_short = nullptr;
};
