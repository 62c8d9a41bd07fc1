#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Tells the lobby the user is back from a table.
class ReturnToTheLobbyReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "returnToTheLobbyReq";

    ReturnToTheLobbyReq();
    ~ReturnToTheLobbyReq() override;

    std::string encode() override;
};
