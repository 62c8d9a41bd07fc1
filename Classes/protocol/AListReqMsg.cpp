#include "protocol/AListReqMsg.h"

#include <cjson/cJSON.h>

AListReqMsg::AListReqMsg() = default;
AListReqMsg::~AListReqMsg() = default;

int AListReqMsg::getPageSize() const { return pageSize_; }
void AListReqMsg::setPageSize(int pageSize) { pageSize_ = pageSize; }
int AListReqMsg::getPageNo() const { return pageNo_; }
void AListReqMsg::setPageNo(int pageNo) { pageNo_ = pageNo; }

cJSON* AListReqMsg::getJsonObject() const {
    cJSON* object = AAuthReqMsg::getJsonObject();
    cJSON_AddNumberToObject(object, "pageSize", pageSize_);
    cJSON_AddNumberToObject(object, "pageNo", pageNo_);
    return object;
}
