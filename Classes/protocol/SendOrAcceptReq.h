#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Sends a gift to a friend or accepts one.
class SendOrAcceptReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "sendOrAcceptReq";

    SendOrAcceptReq();
    ~SendOrAcceptReq() override;

    std::string encode() override;

    virtual int getFriendId() const;
    virtual void setFriendId(int value);

private:
    int m_friendId = 0;
};
