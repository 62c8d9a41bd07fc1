#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Asks the server to announce an event on the loudspeaker.
class WinGoldReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "WinGoldReq";

    WinGoldReq();
    ~WinGoldReq() override;

    std::string encode() override;

    virtual int getWhere() const;
    virtual void setWhere(int value);
    virtual int getGold() const;
    virtual void setGold(int value);

private:
    int m_where = 0;
    int m_gold = 0;
};
