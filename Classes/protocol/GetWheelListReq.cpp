/*
 * Builds the request text from the list base's JSON object, adding only the "type" key.
 */
#include "protocol/GetWheelListReq.h"

#include <cjson/cJSON.h>

GetWheelListReq::GetWheelListReq() = default;

GetWheelListReq::~GetWheelListReq() = default;

std::string GetWheelListReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
