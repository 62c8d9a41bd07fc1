#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Ends the slot round.
class SlotsEndReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SlotsEndReq";

    SlotsEndReq();
    ~SlotsEndReq() override;

    std::string encode() override;
};
