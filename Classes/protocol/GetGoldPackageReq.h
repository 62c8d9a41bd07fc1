#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the gold packages sold for gems.
class GetGoldPackageReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getGoldPackageReq";

    GetGoldPackageReq();
    ~GetGoldPackageReq() override;

    std::string encode() override;
};
