#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Tells the server the tutorial is finished.
class NewHandTeachOverReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "updateNewTagReq";

    NewHandTeachOverReq();
    ~NewHandTeachOverReq() override;

    std::string encode() override;
};
