#include "QuitVisit.h"

#include "Screen.h"

#include "lm/Journal.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/hub/LobbyLayer.h"

void QuitVisit::update(double elapsed) {
    if (m_done) return;
    LobbyLayer* hub = Screen::lobby();
    if (!hub) {
        m_lobbySince = -1;
        return;
    }
    if (m_lobbySince < 0) m_lobbySince = elapsed;
    if (elapsed - m_lobbySince < 1.5 || elapsed - m_lastTap < 0.5) return;
    m_lastTap = elapsed;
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
    lm::Journal::instance().record("auto", {{"event", "quit"}, {"popUp", layer->getRateAfterQuit()}});
    m_done = true;
    // OK ends the app (pop-up 0): the Java side is asked to close it.
    lm::TestKit::tapNode(button);
}
