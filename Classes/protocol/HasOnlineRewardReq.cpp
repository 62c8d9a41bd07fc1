#include "protocol/HasOnlineRewardReq.h"

#include <cjson/cJSON.h>

HasOnlineRewardReq::HasOnlineRewardReq() = default;

HasOnlineRewardReq::~HasOnlineRewardReq() = default;

std::string HasOnlineRewardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "what", what_);
    return printAndFree(object);
}

int HasOnlineRewardReq::getWhat() const { return what_; }
void HasOnlineRewardReq::setWhat(int value) { what_ = value; }
