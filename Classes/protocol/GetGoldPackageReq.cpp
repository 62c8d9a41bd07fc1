#include "protocol/GetGoldPackageReq.h"

#include <cjson/cJSON.h>

GetGoldPackageReq::GetGoldPackageReq() = default;

GetGoldPackageReq::~GetGoldPackageReq() = default;

std::string GetGoldPackageReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
