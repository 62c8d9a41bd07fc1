#pragma once

#include <string>

#include "features/invite/InviteMeBanner.h"

class InvitePush;

// A friend's table invitation in the lobby (tag 900, z 1001, off the hub's stack), from the
// "invitePush": accept follows the friend into that game at once; refuse and the time-out
// only close it. The lobby has no connection to leave, so nothing is sent either way.
class InviteMeTip : public InviteMeBanner {
public:
    // Null without a push.
    static InviteMeTip* create(InvitePush* push);
    const char* typeName() const override { return "InviteMeTip"; }

    virtual std::string getNickName() const { return getRecord().inviterName; }
    virtual std::string getRoomName() const { return getRecord().extraName; }
    virtual int getFriendId() const { return getRecord().inviterId; }
    virtual int getGameId() const { return getRecord().gameId; }
    virtual int getTimeOut() const { return getRecord().closeSeconds; }

protected:
    InviteMeTip() = default;
    void startLeave() override {}
    void closeConnection() override {}
    void freeResources() override {}
    void sendRefuse() override {}
    void followInviter() override;
};
