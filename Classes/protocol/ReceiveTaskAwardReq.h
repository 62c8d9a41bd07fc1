#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Claims the award of one task.
class ReceiveTaskAwardReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "receiveTaskAwardReq";

    ReceiveTaskAwardReq();
    ~ReceiveTaskAwardReq() override;

    std::string encode() override;

    virtual int getTaskId() const;
    virtual void setTaskId(int value);

private:
    int m_taskId = 0;
};
