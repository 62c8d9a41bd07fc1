#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the VIP levels and today's award.
class GetVIPAwardInfoReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getVIPAwardInfoReq";

    GetVIPAwardInfoReq();
    ~GetVIPAwardInfoReq() override;

    std::string encode() override;
};
