#include "protocol/WinGoldReq.h"

#include <cjson/cJSON.h>

WinGoldReq::WinGoldReq() = default;

WinGoldReq::~WinGoldReq() = default;

std::string WinGoldReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "where", where_);
    cJSON_AddNumberToObject(object, "gold", gold_);
    return printAndFree(object);
}

int WinGoldReq::getWhere() const { return where_; }
void WinGoldReq::setWhere(int value) { where_ = value; }

int WinGoldReq::getGold() const { return gold_; }
void WinGoldReq::setGold(int value) { gold_ = value; }
