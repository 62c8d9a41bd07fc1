/*
 * Declares a request with no fields of its own; encode() adds just the type.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Joins the online gold pool.
class JoinOnlineGoldReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "joinOnlineGoldReq";

    JoinOnlineGoldReq();
    ~JoinOnlineGoldReq() override;

    std::string encode() override;
};
