#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Opens the wheel: costs and prize table.
class GetWheelListReq : public AListReqMsg {
public:
    static constexpr const char* kType = "LotteryInitReq";

    GetWheelListReq();
    ~GetWheelListReq() override;

    std::string encode() override;
};
