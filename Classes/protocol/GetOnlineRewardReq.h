/*
 * Adds a type tag and an encode() to AListReqMsg, and no state of its own.
 */
#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Claims the online reward.
class GetOnlineRewardReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getOnlineRewardReq";

    GetOnlineRewardReq();
    ~GetOnlineRewardReq() override;

    std::string encode() override;
};
