#include "protocol/ReportUserReq.h"

#include <cjson/cJSON.h>

ReportUserReq::ReportUserReq() = default;

ReportUserReq::~ReportUserReq() = default;

std::string ReportUserReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "targetId", targetId_);
    return printAndFree(object);
}

int ReportUserReq::getTargetId() const { return targetId_; }
void ReportUserReq::setTargetId(int value) { targetId_ = value; }
