/*
 * Builds the claim text from the base object plus the type tag, adding no reward id.
 */
#include "protocol/GetOnlineRewardReq.h"

#include <cjson/cJSON.h>

GetOnlineRewardReq::GetOnlineRewardReq() = default;

GetOnlineRewardReq::~GetOnlineRewardReq() = default;

std::string GetOnlineRewardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
