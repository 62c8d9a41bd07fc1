#include "protocol/GetTopListReq.h"

#include <cjson/cJSON.h>

GetTopListReq::GetTopListReq() = default;

GetTopListReq::~GetTopListReq() = default;

std::string GetTopListReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "topId", topId_);
    return printAndFree(object);
}

int GetTopListReq::getTopId() const { return topId_; }
void GetTopListReq::setTopId(int value) { topId_ = value; }
