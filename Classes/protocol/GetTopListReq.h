/*
 * Keeps topId between setTopId() and encode(), which reads it at the moment of the call.
 */
#pragma once

#include <string>

#include "protocol/AListReqMsg.h"

// Asks for one page of a ranking.
class GetTopListReq : public AListReqMsg {
public:
    static constexpr const char* kType = "getTopListReq";

    GetTopListReq();
    ~GetTopListReq() override;

    std::string encode() override;

    virtual int getTopId() const;
    virtual void setTopId(int value);

private:
    int m_topId = 0;
};
