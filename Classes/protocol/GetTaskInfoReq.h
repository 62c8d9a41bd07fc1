/*
 * Has no state beyond its AListReqMsg base; kType is the value encode() writes under "type".
 */
#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for the task list.
class GetTaskInfoReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getTaskInfoReq";

    GetTaskInfoReq();
    ~GetTaskInfoReq() override;

    std::string encode() override;
};
