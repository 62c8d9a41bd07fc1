/*
 * Declares a request with no fields of its own; encode() adds just the type.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Closes the wheel.
class GetWheelLeaveReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "LotteryLeaveReq";

    GetWheelLeaveReq();
    ~GetWheelLeaveReq() override;

    std::string encode() override;
};
