#include "protocol/ReportUserReq.h"

#include <cjson/cJSON.h>

ReportUserReq::ReportUserReq() = default;

ReportUserReq::~ReportUserReq() = default;

std::string ReportUserReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "targetId", m_targetId);
    return printAndFree(object);
}

int ReportUserReq::getTargetId() const { return m_targetId; }
void ReportUserReq::setTargetId(int value) { m_targetId = value; }
