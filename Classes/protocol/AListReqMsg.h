#pragma once

#include "protocol/AAuthReqMsg.h"

// Base of the paged lobby requests: "pageSize" and "pageNo" follow the session.
class AListReqMsg : public AAuthReqMsg {
public:
    AListReqMsg();
    ~AListReqMsg() override;

    int getPageSize() const;
    void setPageSize(int pageSize);
    int getPageNo() const;
    void setPageNo(int pageNo);

protected:
    cJSON* getJsonObject() const;

private:
    // Nothing sets these today; both go out as 0.
    int m_pageSize = 0;
    int m_pageNo = 0;
};
