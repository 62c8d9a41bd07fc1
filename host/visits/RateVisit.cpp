#include "RateVisit.h"

#include "Screen.h"

#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/RateMeLayer.h"
#include "lobby/hub/LobbyLayer.h"

void RateVisit::update(double elapsed) {
    if (m_done) return;
    LobbyLayer* hub = Screen::lobby();
    if (!hub) {
        m_lobbySince = -1;
        return;
    }
    if (m_lobbySince < 0) m_lobbySince = elapsed;
    RateMeLayer* rate = dynamic_cast<RateMeLayer*>(hub->getChildByTag(LobbyLayer::kTagRateMe));
    if (!rate) {
        if (m_pressed || elapsed - m_lobbySince > kWait) {
            m_done = true;
            m_complete = m_pressed;
        }
        return;
    }
    // Shown a moment first, as a person would read it.
    if (elapsed - m_lobbySince < 1.0 || elapsed - m_lastTap < 0.5) return;
    m_lastTap = elapsed;
    // The tap frees the pop-up: what the line shows is read first.
    const int type = rate->getType();
    lm::MenuItem* no = Screen::menuItem(rate, RateMeLayer::kTagNo);
    if (!no) return;
    if (!m_pressed) lm::Journal::instance().record("auto", {{"event", "rating"}, {"type", type}, {"button", "no"}});
    m_pressed = true;
    Screen::tapShown(no);
}
