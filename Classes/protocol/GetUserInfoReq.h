/*
 * Keeps the wanted profile's id from setFriendUserID() until encode() writes it, or 0 if none was
 * set.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for the profile of one user.
class GetUserInfoReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getUserInfoReq";

    GetUserInfoReq();
    ~GetUserInfoReq() override;

    std::string encode() override;

    virtual int getFriendUserID() const;
    virtual void setFriendUserID(int value);

private:
    int m_friendUserID = 0;
};
