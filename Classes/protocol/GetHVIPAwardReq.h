/*
 * The claim has no parameters of its own; whatever else it sends comes from the base class.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Claims the high-VIP award.
class GetHVIPAwardReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getHVIPAwardReq";

    GetHVIPAwardReq();
    ~GetHVIPAwardReq() override;

    std::string encode() override;
};
