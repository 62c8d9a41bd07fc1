#include "protocol/ReturnToTheLobbyReq.h"

#include <cjson/cJSON.h>

#include "state/UserData.h"

ReturnToTheLobbyReq::ReturnToTheLobbyReq() = default;

ReturnToTheLobbyReq::~ReturnToTheLobbyReq() = default;

std::string ReturnToTheLobbyReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "uid", UserData::getInstance()->getId());
    return printAndFree(object);
}
