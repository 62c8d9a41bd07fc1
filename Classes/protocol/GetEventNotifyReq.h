#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for the red-point flags.
class GetEventNotifyReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getEventNotifyReq";

    GetEventNotifyReq();
    ~GetEventNotifyReq() override;

    std::string encode() override;
};
