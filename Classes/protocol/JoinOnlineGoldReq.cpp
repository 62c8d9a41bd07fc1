/*
 * Builds the request text from the base class's JSON object, adding only the "type" key.
 */
#include "protocol/JoinOnlineGoldReq.h"

#include <cjson/cJSON.h>

JoinOnlineGoldReq::JoinOnlineGoldReq() = default;

JoinOnlineGoldReq::~JoinOnlineGoldReq() = default;

std::string JoinOnlineGoldReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
