/*
 * Builds the profile change from the values held in ProfileFields.
 */
#include "protocol/ModifyProfileReq.h"

#include <cjson/cJSON.h>

ModifyProfileReq::ModifyProfileReq() = default;

ModifyProfileReq::~ModifyProfileReq() = default;

std::string ModifyProfileReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    // Gender and face id are sent on each call, unlike the texts, so set both to the wanted values
    // even when only a text changes.
    cJSON_AddNumberToObject(object, "gender", getGender());
    if (!getNickName().empty()) cJSON_AddStringToObject(object, "nickname", getNickName().c_str());
    if (!getSign().empty()) cJSON_AddStringToObject(object, "sign", getSign().c_str());
    if (!getLocation().empty()) cJSON_AddStringToObject(object, "location", getLocation().c_str());
    cJSON_AddNumberToObject(object, "faceid", getFaceID());
    return printAndFree(object);
}
