#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Starts one slot round with a stake.
class SlotsStartReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SlotsStartReq";

    SlotsStartReq();
    ~SlotsStartReq() override;

    std::string encode() override;

    virtual int getWager() const;
    virtual void setWager(int value);

private:
    int m_wager = 0;
};
