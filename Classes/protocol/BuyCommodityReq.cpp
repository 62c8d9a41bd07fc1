#include "protocol/BuyCommodityReq.h"

#include <cjson/cJSON.h>

BuyCommodityReq::BuyCommodityReq() = default;

BuyCommodityReq::~BuyCommodityReq() = default;

std::string BuyCommodityReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "packId", packId_);
    return printAndFree(object);
}

int BuyCommodityReq::getPackId() const { return packId_; }
void BuyCommodityReq::setPackId(int value) { packId_ = value; }
