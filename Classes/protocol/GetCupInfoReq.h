#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the cups.
class GetCupInfoReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getCupInfoReq";

    GetCupInfoReq();
    ~GetCupInfoReq() override;

    std::string encode() override;
};
