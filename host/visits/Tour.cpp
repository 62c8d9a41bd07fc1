#include "Tour.h"

#include "lm/Journal.h"

void Tour::update(double elapsed) {
    if (done()) return;
    Visit& visit = *m_visits[m_next];
    visit.update(elapsed);
    if (!visit.done()) return;
    noteEnd(visit);
    if (!visit.complete() && !m_short) m_short = &visit;
    m_complete = m_complete && visit.complete();
    ++m_next;
}

const Visit* Tour::shortOf() const {
    if (m_short) return m_short;
    return done() ? nullptr : m_visits[m_next].get();
}

void Tour::noteEnd(const Visit& visit) {
    lm::Journal::instance().record(
        "auto", {{"event", "visit end"}, {"visit", visit.name()}, {"complete", visit.complete() ? "yes" : "no"}});
}
