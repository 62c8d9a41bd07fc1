#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Claims the cup award.
class ReceiveCupAwardReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "receiveCupAwardReq";

    ReceiveCupAwardReq();
    ~ReceiveCupAwardReq() override;

    std::string encode() override;
};
