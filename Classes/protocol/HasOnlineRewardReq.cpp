/*
 * Adds the selector "what" to the request; without a call to setWhat() it goes out as 0, which
 * asks for the online reward.
 */
#include "protocol/HasOnlineRewardReq.h"

#include <cjson/cJSON.h>

HasOnlineRewardReq::HasOnlineRewardReq() = default;

HasOnlineRewardReq::~HasOnlineRewardReq() = default;

std::string HasOnlineRewardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "what", m_what);
    return printAndFree(object);
}

int HasOnlineRewardReq::getWhat() const { return m_what; }
void HasOnlineRewardReq::setWhat(int value) { m_what = value; }
