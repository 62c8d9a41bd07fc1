/*
 * Adds the paging fields to the session object, so that a derived request starts with "sid",
 * "pageSize" and "pageNo" before its own keys.
 */
#include "protocol/AListReqMsg.h"

#include <cjson/cJSON.h>

AListReqMsg::AListReqMsg() = default;
AListReqMsg::~AListReqMsg() = default;

int AListReqMsg::getPageSize() const { return m_pageSize; }
void AListReqMsg::setPageSize(int pageSize) { m_pageSize = pageSize; }
int AListReqMsg::getPageNo() const { return m_pageNo; }
void AListReqMsg::setPageNo(int pageNo) { m_pageNo = pageNo; }

cJSON* AListReqMsg::getJsonObject() const {
    // Qualified because this method hides the base one; unqualified it would call itself.
    cJSON* object = AAuthReqMsg::getJsonObject();
    cJSON_AddNumberToObject(object, "pageSize", m_pageSize);
    cJSON_AddNumberToObject(object, "pageNo", m_pageNo);
    return object;
}
