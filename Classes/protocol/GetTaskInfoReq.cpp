/*
 * Encodes the type tag on top of the base object; encode() adds no task filter.
 */
#include "protocol/GetTaskInfoReq.h"

#include <cjson/cJSON.h>

GetTaskInfoReq::GetTaskInfoReq() = default;

GetTaskInfoReq::~GetTaskInfoReq() = default;

std::string GetTaskInfoReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    return printAndFree(object);
}
