#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Opens the slot machine.
class SlotsInitReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SlotsInitReq";

    SlotsInitReq();
    ~SlotsInitReq() override;

    std::string encode() override;
};
