#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Reports a user.
class ReportUserReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "reportUserReq";

    ReportUserReq();
    ~ReportUserReq() override;

    std::string encode() override;

    virtual int getTargetId() const;
    virtual void setTargetId(int value);

private:
    int m_targetId = 0;
};
