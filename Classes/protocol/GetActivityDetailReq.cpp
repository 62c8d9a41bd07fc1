#include "protocol/GetActivityDetailReq.h"

#include <cjson/cJSON.h>

GetActivityDetailReq::GetActivityDetailReq() = default;

GetActivityDetailReq::~GetActivityDetailReq() = default;

std::string GetActivityDetailReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "activityId", m_activityId);
    return printAndFree(object);
}

int GetActivityDetailReq::getActivityId() const { return m_activityId; }
void GetActivityDetailReq::setActivityId(int value) { m_activityId = value; }
