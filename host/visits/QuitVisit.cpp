#include "QuitVisit.h"

#include "Screen.h"

#include "features/FeatureStandIn.h"
#include "lm/Journal.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/hub/LobbyLayer.h"

void QuitVisit::update(double elapsed) {
    if (m_done) return;
    LobbyLayer* hub = Screen::settledLobby(m_lobbySince, elapsed);
    if (!hub || elapsed - m_lastTap < 0.5) return;
    m_lastTap = elapsed;
    lm::Node* quit = hub->getChildByTag(LobbyLayer::kTagQuit);
    if (!quit) {
        if (m_backPresses >= kMaxBackPresses) return;
        ++m_backPresses;
        lm::Journal::instance().record("auto", {{"event", "back key"}});
        lm::TestKit::pressBack();
        return;
    }
    lm::Node* button = lm::TestKit::findByTagPath(quit, {FeatureStandIn::kMenuTag, QuitLayer::kQuitTag});
    if (!button) return;
    lm::Journal::instance().record("auto", {{"event", "quit"}});
    m_done = true;
    // The quit button ends the app: the Java side is asked to close it.
    lm::TestKit::tapNode(button);
}
