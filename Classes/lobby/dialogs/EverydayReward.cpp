#include "lobby/dialogs/EverydayReward.h"

#include "lobby/hub/LobbyLayer.h"

EverydayReward* EverydayReward::create() {
    EverydayReward* l = make<EverydayReward>("EverydayReward");
    if (l) l->addButton(kClaimTag, "Claim", [l] { l->claim(); });
    return l;
}

void EverydayReward::claim() {
    // The owner is the hub this pop-up sits on; it is gone only with the pop-up.
    if (m_lobby && LobbyLayer::getLobby() == m_lobby) m_lobby->lobbyOnlineRewardClaim(nullptr);
    dismiss();
}
