#include "lobby/dialogs/BigWheelLayer.h"

#include "lobby/hub/LobbyLayer.h"

BigWheelLayer::~BigWheelLayer() {
    // However it closed (its own close or the back key).
    if (LobbyLayer* hub = LobbyLayer::getLobby()) hub->bigwheelWinLobbyDis(m_wonGold);
}
