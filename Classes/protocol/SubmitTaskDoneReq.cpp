#include "protocol/SubmitTaskDoneReq.h"

#include <cjson/cJSON.h>

SubmitTaskDoneReq::SubmitTaskDoneReq() = default;

SubmitTaskDoneReq::~SubmitTaskDoneReq() = default;

std::string SubmitTaskDoneReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "taskId", taskId_);
    return printAndFree(object);
}

int SubmitTaskDoneReq::getTaskId() const { return taskId_; }
void SubmitTaskDoneReq::setTaskId(int value) { taskId_ = value; }
