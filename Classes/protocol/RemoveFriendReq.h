#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Removes a friend.
class RemoveFriendReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "removeFriendReq";

    RemoveFriendReq();
    ~RemoveFriendReq() override;

    std::string encode() override;

    virtual int getFriendUserId() const;
    virtual void setFriendUserId(int value);

private:
    int m_friendUserId = 0;
};
