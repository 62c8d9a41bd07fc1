#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Changes one card of the slot round.
class SlotsChangeReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "SlotsChangeReq";

    SlotsChangeReq();
    ~SlotsChangeReq() override;

    std::string encode() override;

    virtual int getIndex() const;
    virtual void setIndex(int value);

private:
    int m_index = 0;
};
