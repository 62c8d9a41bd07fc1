#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for the text and link of the SMS share.
class SmsShareInitReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SmsShareInitReq";

    SmsShareInitReq();
    ~SmsShareInitReq() override;

    std::string encode() override;
};
