#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks for one activity.
class GetActivityDetailReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "getActivityDetailReq";

    GetActivityDetailReq();
    ~GetActivityDetailReq() override;

    std::string encode() override;

    virtual int getActivityId() const;
    virtual void setActivityId(int value);

private:
    int m_activityId = 0;
};
