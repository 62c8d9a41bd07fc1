#include "protocol/SlotsChangeReq.h"

#include <cjson/cJSON.h>

SlotsChangeReq::SlotsChangeReq() = default;

SlotsChangeReq::~SlotsChangeReq() = default;

std::string SlotsChangeReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "index", index_);
    return printAndFree(object);
}

int SlotsChangeReq::getIndex() const { return index_; }
void SlotsChangeReq::setIndex(int value) { index_ = value; }
