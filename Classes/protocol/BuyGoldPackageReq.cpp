#include "protocol/BuyGoldPackageReq.h"

#include <cjson/cJSON.h>

BuyGoldPackageReq::BuyGoldPackageReq() = default;

BuyGoldPackageReq::~BuyGoldPackageReq() = default;

std::string BuyGoldPackageReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "packId", packId_);
    return printAndFree(object);
}

int BuyGoldPackageReq::getPackId() const { return packId_; }
void BuyGoldPackageReq::setPackId(int value) { packId_ = value; }
