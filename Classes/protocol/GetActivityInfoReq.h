#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the activity list.
class GetActivityInfoReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getActivityInfoReq";

    GetActivityInfoReq();
    ~GetActivityInfoReq() override;

    std::string encode() override;
};
