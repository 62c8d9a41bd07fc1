#include "protocol/ReceiveTaskAwardReq.h"

#include <cjson/cJSON.h>

ReceiveTaskAwardReq::ReceiveTaskAwardReq() = default;

ReceiveTaskAwardReq::~ReceiveTaskAwardReq() = default;

std::string ReceiveTaskAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "taskId", m_taskId);
    return printAndFree(object);
}

int ReceiveTaskAwardReq::getTaskId() const { return m_taskId; }
void ReceiveTaskAwardReq::setTaskId(int value) { m_taskId = value; }
