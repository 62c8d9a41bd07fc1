#include "protocol/AAuthReqMsg.h"

#include <cjson/cJSON.h>

#include "state/UserData.h"

AAuthReqMsg::AAuthReqMsg() = default;
AAuthReqMsg::~AAuthReqMsg() = default;

void AAuthReqMsg::decode(const cJSON*) {}

std::string AAuthReqMsg::encode() { return std::string(); }

cJSON* AAuthReqMsg::getJsonObject() const {
    cJSON* object = cJSON_CreateObject();
    cJSON_AddStringToObject(object, "sid", UserData::getInstance()->getSession().c_str());
    return object;
}

std::string AAuthReqMsg::printAndFree(cJSON* object) {
    if (object == nullptr) return std::string();
    char* printed = cJSON_PrintUnformatted(object);
    cJSON_Delete(object);
    if (printed == nullptr) return std::string();
    std::string text(printed);
    cJSON_free(printed);
    return text;
}
