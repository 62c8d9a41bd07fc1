#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for the texts of the quit confirmation.
class GetQuitMsgReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getQuitMsgReq";

    GetQuitMsgReq();
    ~GetQuitMsgReq() override;

    std::string encode() override;
};
