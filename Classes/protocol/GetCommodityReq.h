#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the prop packages.
class GetCommodityReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getCommodityReq";

    GetCommodityReq();
    ~GetCommodityReq() override;

    std::string encode() override;
};
