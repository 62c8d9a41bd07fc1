/*
 * Builds the purchase request for a gold package on top of the session object.
 */
#include "protocol/BuyGoldPackageReq.h"

#include <cjson/cJSON.h>

BuyGoldPackageReq::BuyGoldPackageReq() = default;

BuyGoldPackageReq::~BuyGoldPackageReq() = default;

std::string BuyGoldPackageReq::encode() {
    cJSON* object = getJsonObject();
    // Apart from the id's value, this type is what distinguishes the text from buyCommodityReq.
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "packId", m_packId);
    return printAndFree(object);
}

int BuyGoldPackageReq::getPackId() const { return m_packId; }
void BuyGoldPackageReq::setPackId(int value) { m_packId = value; }
