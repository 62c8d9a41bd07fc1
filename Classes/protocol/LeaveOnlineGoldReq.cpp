/*
 * Builds the request text from the base class's JSON object, adding only the "type" key.
 */
#include "protocol/LeaveOnlineGoldReq.h"

#include <cjson/cJSON.h>

LeaveOnlineGoldReq::LeaveOnlineGoldReq() = default;

LeaveOnlineGoldReq::~LeaveOnlineGoldReq() = default;

std::string LeaveOnlineGoldReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
