#include "protocol/SlotsEndReq.h"

#include <cjson/cJSON.h>

SlotsEndReq::SlotsEndReq() = default;

SlotsEndReq::~SlotsEndReq() = default;

std::string SlotsEndReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
