#pragma once

#include <string>

#include "features/FeatureStandIn.h"
#include "protocol/InvitePush.h"

// A friend's table invitation in the lobby (tag 900). Until it is built: the least tip
// holding who invites to which game.
class InviteMeTip : public FeatureStandIn {
public:
    static InviteMeTip* create(InvitePush* push) {
        InviteMeTip* tip = make<InviteMeTip>("InviteMeTip");
        if (tip && push) {
            tip->m_nickName = push->getNickName();
            tip->m_gameId = push->getGameId();
        }
        return tip;
    }
    const char* typeName() const override { return "InviteMeTip"; }
    const std::string& getNickName() const { return m_nickName; }
    int getGameId() const { return m_gameId; }

private:
    std::string m_nickName;
    int m_gameId = 0;
};
