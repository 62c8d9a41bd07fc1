#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for the slot grades.
class SlotsGradeReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SlotsGradeReq";

    SlotsGradeReq();
    ~SlotsGradeReq() override;

    std::string encode() override;
};
