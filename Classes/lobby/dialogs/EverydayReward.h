#pragma once

#include "features/FeatureStandIn.h"

class LobbyLayer;

// The consecutive-login reward pop-up (no tag). Until it is built: the least pop-up whose
// claim button asks the hub for the reward and closes it.
class EverydayReward : public FeatureStandIn {
public:
    static constexpr int kClaimTag = 201;

    static EverydayReward* create();
    const char* typeName() const override { return "EverydayReward"; }
    void setLobbyLayer(LobbyLayer* lobby) { m_lobby = lobby; }
    LobbyLayer* getLobbyLayer() const { return m_lobby; }

private:
    friend class FeatureStandIn;
    EverydayReward() = default;
    void claim();

    LobbyLayer* m_lobby = nullptr;
};
