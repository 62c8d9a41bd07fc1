#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Reports one task step as done.
class SubmitTaskDoneReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "submitTaskDoneReq";

    SubmitTaskDoneReq();
    ~SubmitTaskDoneReq() override;

    std::string encode() override;

    virtual int getTaskId() const;
    virtual void setTaskId(int value);

private:
    int m_taskId = 0;
};
