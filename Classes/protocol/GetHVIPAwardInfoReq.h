#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the high-VIP levels and award.
class GetHVIPAwardInfoReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getHVIPAwardInfoReq";

    GetHVIPAwardInfoReq();
    ~GetHVIPAwardInfoReq() override;

    std::string encode() override;
};
