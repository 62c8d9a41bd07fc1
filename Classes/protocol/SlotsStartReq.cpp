#include "protocol/SlotsStartReq.h"

#include <cjson/cJSON.h>

SlotsStartReq::SlotsStartReq() = default;

SlotsStartReq::~SlotsStartReq() = default;

std::string SlotsStartReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "wager", wager_);
    return printAndFree(object);
}

int SlotsStartReq::getWager() const { return wager_; }
void SlotsStartReq::setWager(int value) { wager_ = value; }
