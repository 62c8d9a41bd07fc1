#include "protocol/SubmitTaskDoneReq.h"

#include <cjson/cJSON.h>

SubmitTaskDoneReq::SubmitTaskDoneReq() = default;

SubmitTaskDoneReq::~SubmitTaskDoneReq() = default;

std::string SubmitTaskDoneReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "taskId", m_taskId);
    return printAndFree(object);
}

int SubmitTaskDoneReq::getTaskId() const { return m_taskId; }
void SubmitTaskDoneReq::setTaskId(int value) { m_taskId = value; }
