/*
 * Declares a request with one field, the level, which has to be set before encode() copies it into
 * the text.
 */
#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Spins the wheel: level 0-2 paid, 3 free.
class GetWheelRunReq : public AListReqMsg {
public:
    static constexpr const char* kType = "LotteryRunReq";

    GetWheelRunReq();
    ~GetWheelRunReq() override;

    std::string encode() override;

    virtual int getLevel() const;
    virtual void setLevel(int value);

private:
    int m_level = 0;
};
