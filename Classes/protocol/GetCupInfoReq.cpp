#include "protocol/GetCupInfoReq.h"

#include <cjson/cJSON.h>

GetCupInfoReq::GetCupInfoReq() = default;

GetCupInfoReq::~GetCupInfoReq() = default;

std::string GetCupInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
