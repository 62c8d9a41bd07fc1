#include "protocol/GetActivityInfoReq.h"

#include <cjson/cJSON.h>

GetActivityInfoReq::GetActivityInfoReq() = default;

GetActivityInfoReq::~GetActivityInfoReq() = default;

std::string GetActivityInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
