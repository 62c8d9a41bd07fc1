/*
 * Encodes the request from the base object, the type tag and the uid that getUid() gives.
 */
#include "protocol/GetQuitMsgReq.h"

#include <cjson/cJSON.h>

GetQuitMsgReq::GetQuitMsgReq() = default;

GetQuitMsgReq::~GetQuitMsgReq() = default;

std::string GetQuitMsgReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "uid", getUid());
    return printAndFree(object);
}
