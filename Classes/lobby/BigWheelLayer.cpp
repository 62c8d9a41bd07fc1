#include "lobby/BigWheelLayer.h"

#include "lobby/LobbyLayer.h"

BigWheelLayer::~BigWheelLayer() {
    // However it closed (its own close or the back key).
    if (LobbyLayer* hub = LobbyLayer::getLobby()) hub->bigwheelWinLobbyDis(m_wonGold);
}
