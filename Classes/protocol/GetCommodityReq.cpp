#include "protocol/GetCommodityReq.h"

#include <cjson/cJSON.h>

GetCommodityReq::GetCommodityReq() = default;

GetCommodityReq::~GetCommodityReq() = default;

std::string GetCommodityReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
