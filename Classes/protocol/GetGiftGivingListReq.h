#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for one page of the friends to gift.
class GetGiftGivingListReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getGiftingListReq";

    GetGiftGivingListReq();
    ~GetGiftGivingListReq() override;

    std::string encode() override;
};
