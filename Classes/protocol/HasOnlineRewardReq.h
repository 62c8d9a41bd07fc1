#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for a timer: "what" 0 the online reward, 1 the free wheel spin.
class HasOnlineRewardReq : public AListReqMsg {
public:
    static constexpr const char* kType = "hasOnlineRewardReq";

    HasOnlineRewardReq();
    ~HasOnlineRewardReq() override;

    std::string encode() override;

    virtual int getWhat() const;
    virtual void setWhat(int value);

private:
    int m_what = 0;
};
