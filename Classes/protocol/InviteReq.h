#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Invites a friend to the table the user sits at.
class InviteReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "inviteReq";

    InviteReq(int friendId, int timeOut);
    ~InviteReq() override;

    std::string encode() override;

    virtual int getFriendId() const;
    virtual void setFriendId(int value);
    virtual int getTimeOut() const;
    virtual void setTimeOut(int value);

private:
    int m_friendId = 0;
    int m_timeOut = 0;
};
