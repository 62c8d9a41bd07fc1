#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for one page of the friend list.
class GetFriendListReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getFriendListReq";

    GetFriendListReq();
    ~GetFriendListReq() override;

    std::string encode() override;
};
