#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"
#include "protocol/ProfileFields.h"

// Changes the own profile; an empty text is not sent, so the server keeps that value.
class ModifyProfileReq : public AAuthReqMsg, public ProfileFields {
public:
    static constexpr const char* kType = "modifyProfileReq";

    ModifyProfileReq();
    ~ModifyProfileReq() override;

    std::string encode() override;
};
