/*
 * Builds the request text from the base class's JSON object, adding only the "type" key.
 */
#include "protocol/GetWheelLeaveReq.h"

#include <cjson/cJSON.h>

GetWheelLeaveReq::GetWheelLeaveReq() = default;

GetWheelLeaveReq::~GetWheelLeaveReq() = default;

std::string GetWheelLeaveReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
