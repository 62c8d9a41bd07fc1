#include "protocol/ReceiveTaskAwardReq.h"

#include <cjson/cJSON.h>

ReceiveTaskAwardReq::ReceiveTaskAwardReq() = default;

ReceiveTaskAwardReq::~ReceiveTaskAwardReq() = default;

std::string ReceiveTaskAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "taskId", taskId_);
    return printAndFree(object);
}

int ReceiveTaskAwardReq::getTaskId() const { return taskId_; }
void ReceiveTaskAwardReq::setTaskId(int value) { taskId_ = value; }
