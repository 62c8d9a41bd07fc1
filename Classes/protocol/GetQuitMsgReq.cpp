#include "protocol/GetQuitMsgReq.h"

#include <cjson/cJSON.h>

#include "state/UserData.h"

GetQuitMsgReq::GetQuitMsgReq() = default;

GetQuitMsgReq::~GetQuitMsgReq() = default;

std::string GetQuitMsgReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "uid", UserData::getInstance()->getId());
    return printAndFree(object);
}
