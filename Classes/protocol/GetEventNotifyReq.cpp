#include "protocol/GetEventNotifyReq.h"

#include <cjson/cJSON.h>

#include "state/UserData.h"

GetEventNotifyReq::GetEventNotifyReq() = default;

GetEventNotifyReq::~GetEventNotifyReq() = default;

std::string GetEventNotifyReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "uid", UserData::getInstance()->getId());
    return printAndFree(object);
}
