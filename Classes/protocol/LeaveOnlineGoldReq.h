/*
 * Declares a request with no fields of its own; encode() adds just the type.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Leaves the online gold pool.
class LeaveOnlineGoldReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "leaveOnlineGoldReq";

    LeaveOnlineGoldReq();
    ~LeaveOnlineGoldReq() override;

    std::string encode() override;
};
