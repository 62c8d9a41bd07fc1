#include "protocol/ReturnToTheLobbyReq.h"

#include <cjson/cJSON.h>

ReturnToTheLobbyReq::ReturnToTheLobbyReq() = default;

ReturnToTheLobbyReq::~ReturnToTheLobbyReq() = default;

std::string ReturnToTheLobbyReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "uid", getUid());
    return printAndFree(object);
}
