/*
 * Declares the request that carries one friend's user id next to the session.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Adds a friend.
class AddFriendReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "addFriendReq";

    AddFriendReq();
    ~AddFriendReq() override;

    std::string encode() override;

    virtual int getFriendUserId() const;
    virtual void setFriendUserId(int value);

private:
    // Goes out as 0 unless set before encode.
    int m_friendUserId = 0;
};
