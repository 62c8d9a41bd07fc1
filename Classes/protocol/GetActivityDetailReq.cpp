#include "protocol/GetActivityDetailReq.h"

#include <cjson/cJSON.h>

GetActivityDetailReq::GetActivityDetailReq() = default;

GetActivityDetailReq::~GetActivityDetailReq() = default;

std::string GetActivityDetailReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "activityId", activityId_);
    return printAndFree(object);
}

int GetActivityDetailReq::getActivityId() const { return activityId_; }
void GetActivityDetailReq::setActivityId(int value) { activityId_ = value; }
