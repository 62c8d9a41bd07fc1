/*
 * Declares a request with no fields of its own; encode() adds just the type.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Claims today's VIP award.
class GetVIPAwardReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getVIPAwardReq";

    GetVIPAwardReq();
    ~GetVIPAwardReq() override;

    std::string encode() override;
};
