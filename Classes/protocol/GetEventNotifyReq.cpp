#include "protocol/GetEventNotifyReq.h"

#include <cjson/cJSON.h>

GetEventNotifyReq::GetEventNotifyReq() = default;

GetEventNotifyReq::~GetEventNotifyReq() = default;

std::string GetEventNotifyReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "uid", getUid());
    return printAndFree(object);
}
