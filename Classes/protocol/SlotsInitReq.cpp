#include "protocol/SlotsInitReq.h"

#include <cjson/cJSON.h>

SlotsInitReq::SlotsInitReq() = default;

SlotsInitReq::~SlotsInitReq() = default;

std::string SlotsInitReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
