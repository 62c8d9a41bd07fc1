#include "QuitVisit.h"

#include "Screen.h"

#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/dialogs/RateMeLayer.h"
#include "lobby/hub/LobbyLayer.h"

void QuitVisit::update(double elapsed) {
    if (m_done) return;
    LobbyLayer* hub = Screen::settledLobby(m_lobbySince, elapsed);
    if (!hub || elapsed - m_lastTap < 0.5) return;
    m_lastTap = elapsed;
    // After OK the server's rating pop-up (type 1): its No quits.
    if (m_okPressed) {
        RateMeLayer* rate = dynamic_cast<RateMeLayer*>(hub->getChildByTag(LobbyLayer::kTagRateMe));
        if (!rate || rate->getType() != 1) return;
        lm::Node* no = Screen::menuItem(rate, RateMeLayer::kTagNo);
        if (!no) return;
        lm::Journal::instance().record("auto", {{"event", "rating"}, {"type", 1}, {"button", "no"}});
        m_done = true;
        lm::TestKit::tapNode(no);
        return;
    }
    lm::Node* quit = hub->getChildByTag(LobbyLayer::kTagQuit);
    if (!quit) {
        if (m_backPresses >= kMaxBackPresses) return;
        ++m_backPresses;
        lm::Journal::instance().record("auto", {{"event", "back key"}});
        lm::TestKit::pressBack();
        return;
    }
    // OK only once the server's texts (and its word on a rating) came.
    QuitLayer* layer = dynamic_cast<QuitLayer*>(quit);
    if (!layer || !layer->hasServerTexts()) return;
    lm::Node* button =
        lm::TestKit::findByTagPath(quit, {QuitLayer::kTagPanel, QuitLayer::kQuitTag, QuitLayer::kQuitTag});
    if (!button) return;
    const int popUp = layer->getRateAfterQuit();
    lm::Journal::instance().record("auto", {{"event", "quit"}, {"popUp", popUp}});
    // OK ends the app (the Java side is asked to close it), or first asks for a rating.
    m_okPressed = popUp == 1;
    m_done = !m_okPressed;
    lm::TestKit::tapNode(button);
}
