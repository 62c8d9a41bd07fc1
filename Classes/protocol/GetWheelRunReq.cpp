#include "protocol/GetWheelRunReq.h"

#include <cjson/cJSON.h>

GetWheelRunReq::GetWheelRunReq() = default;

GetWheelRunReq::~GetWheelRunReq() = default;

std::string GetWheelRunReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "level", level_);
    return printAndFree(object);
}

int GetWheelRunReq::getLevel() const { return level_; }
void GetWheelRunReq::setLevel(int value) { level_ = value; }
